#include "runtime/display/clip.hpp"

#include "runtime/render/canvas.hpp"

#include <algorithm>

namespace rt {

void Clip::play() {
  if (!isPlaying() && totalFrames() > 1)
    _playback = everyFrame([this] { goTo(_frame % totalFrames() + 1); });
}

void Clip::gotoAndPlay(int frame) {
  play();
  goTo(frame);
}

void Clip::gotoAndStop(int frame) {
  stop();
  goTo(frame);
}

void Clip::goTo(int frame) {
  frame = std::clamp(frame, 1, totalFrames());
  if (std::exchange(_frame, frame) != frame)
    showFrame(frame);
}

PictureClip::PictureClip(std::string art, std::vector<Ref<Picture>> pictures, int hold)
    : _art(std::move(art)), _pictures(std::move(pictures)), _hold(hold) {
  if (_pictures.empty() || _hold < 1)
    throw Error("A clip needs at least one frame.");
}

int PictureClip::totalFrames() const {
  return static_cast<int>(_pictures.size()) * _hold;
}

Rect PictureClip::contentBounds() const {
  return _pictures[_shown]->box();
}

void PictureClip::paint(Canvas& canvas) const {
  canvas.drawPicture(*_pictures[_shown]);
}

void PictureClip::showFrame(int frame) {
  const auto index = static_cast<std::size_t>((frame - 1) / _hold);
  if (_pictures[std::exchange(_shown, index)] != _pictures[index])
    contentChanged();
}

} // namespace rt
