#pragma once

#include "runtime/render/surface.hpp"

#include <algorithm>

namespace test {

/// By how much two colours differ in the channel where they differ most. Opacity does not count.
inline int colorDistance(std::uint32_t a, std::uint32_t b) {
  const auto gap = [&](int shift) { return std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)); };
  return std::max({gap(0), gap(8), gap(16)});
}

/// How many pixels of two surfaces of one size differ by more than the tolerance, within an area or in all.
inline int differingPixels(const rt::Surface& a, const rt::Surface& b, int tolerance,
                           const rt::PixelRect& area) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      count += colorDistance(a.row(y)[x], b.row(y)[x]) > tolerance;
  return count;
}

inline int differingPixels(const rt::Surface& a, const rt::Surface& b, int tolerance) {
  return differingPixels(a, b, tolerance, a.rect());
}

} // namespace test
