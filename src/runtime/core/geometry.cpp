/*
 * Joins and cuts rectangles, and builds, chains and inverts affine maps. These are pure
 * calculations on values: results are returned and no operand is changed.
 */
#include "runtime/core/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

Rect Rect::united(const Rect& other) const {
  // An empty rectangle still has a position, which would stretch the result if it took part.
  if (isEmpty() || other.isEmpty())
    return other.isEmpty() ? *this : other;
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  // Rectangles that lie apart give a negative size: spans 0 to 10 and 20 to 30 give left 20 and
  // width -10. Such a result becomes the zero rectangle, so that empty intersections compare
  // equal.
  const Rect common{left, top, std::min(right(), other.right()) - left,
                    std::min(bottom(), other.bottom()) - top};
  return common.isEmpty() ? Rect{} : common;
}

Matrix Matrix::placement(Point position, double scaleX, double scaleY, double degrees) {
  if (degrees == 0)
    return {scaleX, 0, 0, scaleY, position.x, position.y};
  const double cos = std::cos(radians(degrees));
  const double sin = std::sin(radians(degrees));
  return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
}

Rect Matrix::apply(const Rect& rect) const {
  const Point corner = apply(rect.topLeft());
  // The edges are mapped as offsets, without the translation, and a negative part moves the box's
  // corner back. A 10 by 20 rectangle at the origin, turned by 90 degrees, has across (0, 10) and
  // down (-20, 0), so its box starts at (-20, 0) and measures 20 by 10.
  const Point across{a * rect.width, b * rect.width};
  const Point down{c * rect.height, d * rect.height};
  return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
          std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::then(const Matrix& outer) const {
  // This map's offset is a position to `outer`, so it is scaled and turned as well as moved.
  const Point origin = outer.apply(Point{tx, ty});
  return {outer.a * a + outer.c * b,
          outer.b * a + outer.d * b,
          outer.a * c + outer.c * d,
          outer.b * c + outer.d * d,
          origin.x,
          origin.y};
}

std::optional<Matrix> Matrix::inverse() const {
  const double det = a * d - b * c;
  // Turns away zero, subnormal, infinite and NaN determinants, by which the division below would
  // give useless numbers.
  if (!std::isnormal(det))
    return std::nullopt;
  return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

} // namespace rt
