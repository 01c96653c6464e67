#pragma once

#include <cstdint>

namespace rt {

/// A box, in pixels of the target, and how often it is applied. It need not be whole pixels wide, so a
/// blur can grow smoothly.
struct BoxBlur {
  BoxBlur(double width, double height, int passes);

  /// How far it spreads a pixel to each side.
  int reachX() const;
  int reachY() const;

  /// Blurs rows without gaps, of single channels or of whole pixels. Beyond the edges lies nothing.
  void apply(std::uint8_t* values, int columns, int rows) const;
  void apply(std::uint32_t* pixels, int columns, int rows) const;

  double width;
  double height;
  int passes;
};

} // namespace rt
