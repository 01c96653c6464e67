#pragma once

#include <cstdint>

namespace rt {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// Changes each channel to channel x multiplier + offset, channels running from 0 to 255.
struct ColorTransform {
  double redMultiplier = 1;
  double greenMultiplier = 1;
  double blueMultiplier = 1;
  double redOffset = 0;
  double greenOffset = 0;
  double blueOffset = 0;

  /// Blends towards a colour: not at all with amount 0, wholly with amount 1.
  static ColorTransform tint(Color color, double amount) {
    const double rest = 1 - amount;
    return {rest,
            rest,
            rest,
            (color >> 16 & 0xFF) * amount,
            (color >> 8 & 0xFF) * amount,
            (color & 0xFF) * amount};
  }

  bool isIdentity() const { return *this == ColorTransform{}; }
  friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

} // namespace rt
