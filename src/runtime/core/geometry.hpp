#pragma once

#include "runtime/core/api.hpp"

#include <optional>

namespace rt {

/// A position or an offset, in design pixels.
struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend bool operator==(Point, Point) = default;
};

struct Size {
  double width = 0;
  double height = 0;

  friend bool operator==(Size, Size) = default;
};

/// An upright rectangle. One without area is empty and adds nothing to a union.
struct RT_API Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point topLeft() const { return {x, y}; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  Size size() const { return {width, height}; }
  bool isEmpty() const { return !(width > 0 && height > 0); }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

  Rect united(const Rect& other) const;
  Rect intersected(const Rect& other) const;
  Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

  friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct RT_API Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  /// Scales, then turns clockwise by `degrees`, then moves.
  static Matrix placement(Point position, double scaleX, double scaleY, double degrees);

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright box round the mapped rectangle.
  Rect apply(const Rect& rect) const;
  /// The map that applies this one and then `outer`.
  Matrix then(const Matrix& outer) const;
  /// Nothing when the map flattens the plane.
  std::optional<Matrix> inverse() const;

  friend bool operator==(const Matrix&, const Matrix&) = default;
};

RT_API double radians(double degrees);

} // namespace rt
