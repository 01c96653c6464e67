/*
 * Divides a target into squares of 16 pixels and finds out which of them an item shows in. A
 * footprint maps a square back into the item's image and asks the image how opaque it is there,
 * which decides whether the square is chosen. The chosen squares then pass row by row through a
 * joiner that merges them into larger rectangles.
 */
#include "runtime/render/cells.hpp"

#include <algorithm>

namespace rt {
namespace {

/// Cairo samples in fixed point, and rounds a map differently for each area that it paints. One that needs
/// no rounding makes a repainted cell match its neighbours exactly.
Matrix onFixedPointGrid(const Matrix& map, Point anchor) {
  // Keeps 15 binary places: 0.3 becomes 9830 / 32768.
  const auto snap = [](double value) { return std::round(value * 0x1p15) * 0x1p-15; };
  Matrix snapped{snap(map.a), snap(map.b), snap(map.c), snap(map.d)};
  // Rounding the scale moves points, the more the farther they lie from the origin. The offset is
  // worked out anew so that the anchor stays where it was.
  const Point offset = map.apply(anchor) - snapped.apply(anchor);
  snapped.tx = snap(offset.x);
  snapped.ty = snap(offset.y);
  return snapped;
}

int truncated(double position) {
  // The limits come before the cast, since casting a double that does not fit an int is undefined.
  // The order of arguments turns NaN into -1.
  return static_cast<int>(std::min(std::max(-1.0, position), 1e6));
}

} // namespace

Cells::Cells(const PixelRect& target, bool chosen)
    : _target(target), _columns(under(target).right), _rows(under(target).bottom),
      _chosen(static_cast<std::size_t>(_columns) * _rows, chosen) {}

PixelRect Cells::under(const PixelRect& area) {
  // The far sides round up, so pixels 10 to 20 give columns 0 to 2, the end excluded.
  return {area.left / SIDE, area.top / SIDE, (area.right + SIDE - 1) / SIDE, (area.bottom + SIDE - 1) / SIDE};
}

void Cells::add(const DrawItem& item) {
  const Footprint footprint(item);
  const PixelRect range = under(item.bounds.intersected(_target));
  for (int row = range.top; row < range.bottom; ++row)
    for (int column = range.left; column < range.right; ++column)
      if (!has(column, row) && footprint.opacityOf(pixelsOf(column, row)) != Opacity::Clear)
        set(column, row, true);
}

std::int64_t Cells::area() const {
  // A cell cut off by the target's edge counts in full, so this may exceed the real number of
  // pixels.
  return std::ranges::count(_chosen, 1) * SIDE * SIDE;
}

std::vector<PixelRect> Cells::rectangles() const {
  RectangleJoiner joiner;
  for (int row = 0; row < _rows; ++row)
    for (int column = 0; column < _columns; ++column)
      if (has(column, row))
        joiner.add(pixelsOf(column, row));
  return joiner.finish();
}

void RectangleJoiner::add(const PixelRect& cell) {
  if (!_rectangles.empty() && _rectangles.back().top == cell.top && _rectangles.back().right == cell.left) {
    _rectangles.back().right = cell.right;
  } else {
    // A cell that does not continue the last run ends it, and its full width can now be compared
    // with the run above.
    joinLastToTheOneAbove();
    _rectangles.push_back(cell);
  }
}

std::vector<PixelRect> RectangleJoiner::finish() {
  joinLastToTheOneAbove();
  return std::move(_rectangles);
}

void RectangleJoiner::joinLastToTheOneAbove() {
  if (_rectangles.size() < 2)
    return;
  const PixelRect last = _rectangles.back();
  // Looks at the one rectangle before the last, so runs join downwards while a row holds a single
  // run.
  PixelRect& above = _rectangles[_rectangles.size() - 2];
  if (above.bottom == last.top && above.left == last.left && above.right == last.right) {
    above.bottom = last.bottom;
    _rectangles.pop_back();
  }
}

Footprint::Footprint(const DrawItem& item)
    : _item(item), _canHide(item.alpha >= 1 && isUpright(item.placement)) {
  if (!item.image)
    return;
  const Surface& pixels = item.image->pixels();
  const Matrix toImage =
      item.placement.inverse().value_or(Matrix{}).then(Matrix::scaling(pixels.width(), pixels.height()));
  // Anchored at the item's centre, which halves the greatest distance over which the rounding
  // error can grow.
  _toImage = onFixedPointGrid(toImage, item.bounds.toRect().center());
}

Opacity Footprint::opacityOf(const PixelRect& area) const {
  Opacity opacity = Opacity::Opaque;
  if (_item.image) {
    // From the centre of the area to the centres of its outer pixels, and on to the neighbours blended in.
    const double halfWidth = (area.width() - 1) / 2.0;
    const double halfHeight = (area.height() - 1) / 2.0;
    const Point centre = _toImage.apply(Point{area.left + halfWidth + 0.5, area.top + halfHeight + 0.5});
    // At a scale of 1, a cell 16 wide has a half width of 7.5 and a reach of 7.999, which gives
    // just its own 16 columns of the image.
    const double reachX = std::abs(_toImage.a) * halfWidth + std::abs(_toImage.c) * halfHeight + 0.499;
    const double reachY = std::abs(_toImage.b) * halfWidth + std::abs(_toImage.d) * halfHeight + 0.499;
    opacity = _item.image->opacityOf({truncated(centre.x - reachX), truncated(centre.y - reachY),
                                      truncated(centre.x + reachX) + 1, truncated(centre.y + reachY) + 1});
  }
  // Opaque is lowered to Mixed for an item that is translucent, tilted or ends within the area,
  // since something below may show there.
  return opacity == Opacity::Opaque && !(_canHide && _item.bounds.contains(area)) ? Opacity::Mixed : opacity;
}

} // namespace rt
