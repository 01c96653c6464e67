#pragma once

#include "runtime/tween/tween.hpp"

namespace rt {

enum class Tween::Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Glow, Blur, Color, Frame, Volume };

/// One property that a tween moves.
struct Tween::Track {
  /// Sets the property for a progress, which is 0 at the start and 1 at the end.
  using Apply = std::function<void(double progress)>;

  Property property;
  /// Reads the start value, at the tween's first step.
  std::function<Apply()> begin;
  Apply apply;
};

} // namespace rt
