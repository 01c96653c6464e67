#pragma once

#include "runtime/display/sprite.hpp"

namespace shell {

/// A white veil over the design frame that asks for a tap before the game goes on.
class ResumeOverlay final : public rt::Sprite {
public:
  explicit ResumeOverlay(rt::Size frame);
};

} // namespace shell
