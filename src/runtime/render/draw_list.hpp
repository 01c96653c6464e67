#pragma once

#include "runtime/display/color.hpp"
#include "runtime/render/image.hpp"

#include <cmath>

namespace rt {

/// Whether the map keeps the sides of a rectangle along the axes.
inline bool isUpright(const Matrix& matrix) {
  constexpr double NEGLIGIBLE = 1e-6;
  return std::abs(matrix.b) + std::abs(matrix.c) < NEGLIGIBLE ||
         std::abs(matrix.a) + std::abs(matrix.d) < NEGLIGIBLE;
}

/// The map that lays a square of side 1 over the rectangle.
inline Matrix placementOver(const Rect& rect) {
  return {rect.width, 0, 0, rect.height, rect.x, rect.y};
}

/// Tells the things that are drawn apart, from one frame to the next: an object, and which of its parts.
struct DrawKey {
  std::uint64_t object = 0;
  int part = 0;

  friend bool operator==(const DrawKey&, const DrawKey&) = default;

  struct Hash {
    std::size_t operator()(const DrawKey& key) const {
      return key.object * 31 + static_cast<unsigned>(key.part);
    }
  };
};

/// An image, or without one a rectangle of plain colour. Everything on a stage comes down to these two, so
/// whatever draws them gives the same picture.
struct DrawItem {
  DrawKey key;
  /// The pixels that it may change. An upright item fills them to the edge, so that tiles meet without a
  /// seam, while its inside still moves by fractions of a pixel.
  PixelRect bounds;
  double alpha = 1;
  Color color = 0x000000;
  Ref<const Image> image;
  /// From the image, taken as a square of side 1, to the target's pixels.
  Matrix placement;
  /// Whether the image is smoothed where it is scaled, or shows its pixels as they are.
  bool smoothed = true;

  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

/// Back to front.
using DrawList = std::vector<DrawItem>;

} // namespace rt
