/*
 * Keeps figures in drawing order, and painting, bounds and hit tests each walk that list. Bounds
 * take in the outlines, while hits depend on the geometry of the fills alone.
 */
#include "runtime/display/shape.hpp"

#include "runtime/render/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

bool fillContains(const Figure& figure, Point point) {
  if (!figure.rect.contains(point))
    return false;
  // The radius is at most half the shorter side, and a hit must lie within it of the core. For 100
  // by 40 with radius 30 it becomes 20; the point (2, 2) is about 25 from the core, so it misses.
  const double radius = std::min({figure.cornerRadius, figure.rect.width / 2, figure.rect.height / 2});
  const Rect core = figure.rect.inflated(-radius, -radius);
  const double dx = std::max({core.x - point.x, 0.0, point.x - core.right()});
  const double dy = std::max({core.y - point.y, 0.0, point.y - core.bottom()});
  return std::hypot(dx, dy) <= radius;
}

} // namespace

Shape::Shape(Figure figure) : _figures{std::move(figure)} {}

Shape::Shape(const Rect& rect, Color color, double alpha) : Shape(Figure{rect, SolidFill{color, alpha}}) {}

void Shape::draw(Figure figure) {
  _figures.push_back(std::move(figure));
  contentChanged();
}

void Shape::clear() {
  _figures.clear();
  contentChanged();
}

Rect Shape::contentBounds() const {
  Rect box;
  for (const Figure& figure : _figures) {
    // Only the outer half of the outline reaches beyond the rectangle.
    const double overhang = figure.outline ? figure.outline->width / 2 : 0;
    box = box.united(figure.rect.inflated(overhang, overhang));
  }
  return box;
}

bool Shape::contentContains(Point point) const {
  return std::ranges::any_of(_figures, [&](const Figure& figure) { return fillContains(figure, point); });
}

void Shape::paint(Canvas& canvas) const {
  for (const Figure& figure : _figures)
    canvas.drawFigure(figure);
}

} // namespace rt
