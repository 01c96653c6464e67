#pragma once

#include "runtime/display/display_object.hpp"
#include "runtime/display/figure.hpp"

namespace rt {

/// Shows figures, drawn at the window's resolution. It is hit on their fills, even at alpha 0.
class RT_API Shape : public DisplayObject {
public:
  Shape() = default;
  explicit Shape(Figure figure);
  /// A plain rectangle.
  Shape(const Rect& rect, Color color, double alpha = 1);

  /// Adds a figure above those that are there.
  void draw(Figure figure);
  void clear();
  const std::vector<Figure>& figures() const { return _figures; }

  Rect contentBounds() const override;
  bool contentContains(Point point) const override;
  void paint(Canvas& canvas) const override;

private:
  std::vector<Figure> _figures;
};

} // namespace rt
