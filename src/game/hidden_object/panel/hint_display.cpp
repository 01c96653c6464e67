#include "game/hidden_object/panel/hint_display.hpp"

#include "runtime/tween/tween.hpp"

namespace game {
namespace {

constexpr int READY_FRAME = 23;
constexpr int EMPTY_FRAME = 104;
constexpr double FIRST_REFILL_SECONDS = 0.1;

} // namespace

HintDisplay::HintDisplay(rt::Ref<rt::Clip> dial, rt::Ref<rt::DisplayObject> button)
    : _dial(std::move(dial)), _button(std::move(button)) {
  _dial->gotoAndStop(EMPTY_FRAME);
  refill(FIRST_REFILL_SECONDS);
  // Left to itself the clip would start over, and show a hint that is not there.
  everyFrame([this] {
    if (_dial->currentFrame() == _dial->totalFrames())
      _dial->stop();
  });
}

void HintDisplay::drain() {
  _refill.cancel();
  _dial->gotoAndPlay(READY_FRAME + 1);
  _button->setMouseEnabled(false);
}

void HintDisplay::refill(double seconds, double delay) {
  _refill.cancel();
  _refill =
      tween(_dial, seconds).frame(READY_FRAME).delay(delay).then([this] { _button->setMouseEnabled(true); });
}

} // namespace game
