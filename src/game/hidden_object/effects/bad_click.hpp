#pragma once

#include "runtime/display/sprite.hpp"

namespace game {

/// A floating text that removes itself: the "+25" of a find, which drifts to the panel, or the "-25" of
/// too many wrong taps. Its maker places it and adds it to the display.
class BadClick final : public rt::Sprite {
public:
  explicit BadClick(bool isBad);

private:
  void end();
};

} // namespace game
