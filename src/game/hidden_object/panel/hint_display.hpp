#pragma once

#include "runtime/display/clip.hpp"

namespace game {

/// Drives the hint button and the dial behind it, which drains when a hint is used and then refills.
class HintDisplay final : public rt::Object {
public:
  /// Starts with a quick refill, during which the button already works.
  HintDisplay(rt::Ref<rt::Clip> dial, rt::Ref<rt::DisplayObject> button);

  /// Disables the button, and leaves the dial empty unless it is refilled.
  void drain();
  /// Enables the button at the end.
  void refill(double seconds, double delay = 0);

private:
  rt::Ref<rt::Clip> _dial;
  rt::Ref<rt::DisplayObject> _button;
  rt::Task _refill;
};

} // namespace game
