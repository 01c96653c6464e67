#pragma once

#include "runtime/render/surface.hpp"

#include <algorithm>

namespace test {

/// By how much two colours differ in the channel where they differ most. Opacity does not count.
inline int colorDistance(std::uint32_t a, std::uint32_t b) {
  const auto gap = [&](int shift) { return std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)); };
  return std::max({gap(0), gap(8), gap(16)});
}

/// How many pixels of two surfaces of one size differ by more than the tolerance.
inline int differingPixels(const rt::Surface& a, const rt::Surface& b, int tolerance) {
  int count = 0;
  for (std::size_t i = 0; i < a.pixelCount(); ++i)
    count += colorDistance(a.row(0)[i], b.row(0)[i]) > tolerance;
  return count;
}

} // namespace test
