#pragma once

#include "runtime/display/picture.hpp"
#include "runtime/display/sprite.hpp"

namespace rt {

/// A container with a timeline. Frames count from 1; a playing clip takes one step on each frame of the
/// stage and starts over after its last.
class RT_API Clip : public Sprite {
public:
  int currentFrame() const { return _frame; }
  virtual int totalFrames() const = 0;
  bool isPlaying() const { return _playback.isActive(); }

  void play();
  void stop() { _playback.cancel(); }
  /// These keep the frame within the timeline.
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);

protected:
  /// The clip has arrived at another frame.
  virtual void showFrame(int frame) = 0;

private:
  void goTo(int frame);

  int _frame = 1;
  Task _playback;
};

/// A clip whose frames are pictures, each shown for `hold` frames. It starts stopped.
class RT_API PictureClip final : public Clip {
public:
  PictureClip(std::string art, std::vector<Ref<Picture>> pictures, int hold = 1);

  int totalFrames() const override;
  std::string className() const override { return "Clip"; }
  std::string art() const override { return _art; }
  Rect contentBounds() const override;
  void paint(Canvas& canvas) const override;

private:
  void showFrame(int frame) override;

  std::string _art;
  std::vector<Ref<Picture>> _pictures;
  int _hold;
  std::size_t _shown = 0;
};

} // namespace rt
