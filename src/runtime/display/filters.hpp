#pragma once

#include "runtime/display/color.hpp"

#include <array>
#include <variant>
#include <vector>

namespace rt {

// A blur is a box that many stage pixels wide, applied `quality` times; it is not scaled or turned with
// its object. `strength` multiplies the blurred opacity.

/// A halo behind the object.
struct GlowFilter {
  Color color = 0xFF0000;
  double alpha = 1;
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;

  friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

/// A shadow behind the object, `distance` away at `angle` degrees clockwise from the right.
struct DropShadowFilter {
  double distance = 4;
  double angle = 45;
  Color color = 0x000000;
  double alpha = 1;
  double blurX = 4;
  double blurY = 4;
  double strength = 1;
  int quality = 1;

  friend bool operator==(const DropShadowFilter&, const DropShadowFilter&) = default;
};

struct BlurFilter {
  double blurX = 4;
  double blurY = 4;
  int quality = 1;

  friend bool operator==(const BlurFilter&, const BlurFilter&) = default;
};

/// Four rows (red, green, blue, alpha), each of four factors and an offset from 0 to 255.
struct ColorMatrixFilter {
  std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

  friend bool operator==(const ColorMatrixFilter&, const ColorMatrixFilter&) = default;
};

using Filter = std::variant<GlowFilter, DropShadowFilter, BlurFilter, ColorMatrixFilter>;
/// Applied in order, each to the result of the one before.
using Filters = std::vector<Filter>;

} // namespace rt
