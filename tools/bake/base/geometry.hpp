/*
 * Plain value types for positions and rectangles, in doubles, with y growing from a box's top to
 * its bottom.
 */
#pragma once

#include <algorithm>

namespace bake {

/// Pixels of a baked picture to one design pixel.
inline constexpr int DENSITY = 2;

struct Point {
  double x = 0, y = 0;
};

/// An upright rectangle.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  double longerSide() const { return std::max(width, height); }
  Point middle() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  // The right and bottom edges are outside, so of two boxes side by side only one contains a point
  // on their common edge.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  Box grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
  bool operator==(const Box&) const = default;
};

} // namespace bake
