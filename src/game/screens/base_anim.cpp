/*
 * Plays the intro by tweening the frame number of one clip, act by act, and waits for a tap in
 * between.
 */
#include "game/screens/base_anim.hpp"

#include "game/flow/event_manager.hpp"
#include "runtime/display/clip.hpp"
#include "runtime/tween/tween.hpp"

namespace game {
namespace {

struct Act {
  int lastFrame;
  double seconds;
};

constexpr std::array<Act, 3> ACTS{{{61, 2.5}, {81, 1}, {93, 0.5}}};
constexpr std::string_view CLIP = "intro_mc";

} // namespace

void BaseAnim::setUp() {
  createScene(loadLayout("intro"));
  listen(bus(), CustomEvents::BUTTON_CLICKED, &BaseAnim::onButtonClicked);
  playAct(0);
}

void BaseAnim::onButtonClicked(const CustomEvents& event) {
  if (event.buttonName() != "onAnimBtn" || isDestroyed())
    return;
  // The clip's frame tells which act has ended: at 61 the second act starts, at 81 the third. A
  // tap at frame 40 matches neither and does nothing.
  for (std::size_t act = 1; act < ACTS.size(); ++act)
    if (part<rt::Clip>(CLIP).currentFrame() == ACTS[act - 1].lastFrame)
      playAct(act);
}

void BaseAnim::playAct(std::size_t act) {
  rt::Tween& playback = tween(part(CLIP), ACTS[act].seconds).frame(ACTS[act].lastFrame);
  if (act + 1 == ACTS.size())
    playback.then([this] { bus().post(CustomEvents::MOVIE_ANIMATION_STOP, this); });
}

} // namespace game
