#pragma once

#include "runtime/render/draw_list.hpp"

namespace rt {

/// A choice among the small squares into which a target is divided: what is to be painted.
class Cells {
public:
  static constexpr int SIDE = 16;

  Cells(const PixelRect& target, bool chosen);

  /// The columns and rows that an area of the target touches.
  static PixelRect under(const PixelRect& area);

  int rows() const { return _rows; }
  bool has(int column, int row) const { return _chosen[row * _columns + column] != 0; }
  void set(int column, int row, bool chosen) { _chosen[row * _columns + column] = chosen; }
  PixelRect pixelsOf(int column, int row) const {
    return {column * SIDE, row * SIDE, std::min((column + 1) * SIDE, _target.right),
            std::min((row + 1) * SIDE, _target.bottom)};
  }

  /// Chooses the cells in which the item shows anything.
  void add(const DrawItem& item);
  std::int64_t area() const;
  /// The chosen pixels, without overlaps.
  std::vector<PixelRect> rectangles() const;

private:
  PixelRect _target;
  int _columns;
  int _rows;
  std::vector<std::uint8_t> _chosen;
};

/// Gathers cells, which come row by row from the left, into few rectangles.
class RectangleJoiner {
public:
  void add(const PixelRect& cell);
  std::vector<PixelRect> finish();

private:
  void joinLastToTheOneAbove();

  std::vector<PixelRect> _rectangles;
};

/// Finds what an item holds at a place of the target.
class Footprint {
public:
  explicit Footprint(const DrawItem& item);

  /// From the target's pixels to those of the item's image.
  const Matrix& toImage() const { return _toImage; }
  /// What it shows over all of an area of the target.
  Opacity opacityOf(const PixelRect& area) const;

private:
  const DrawItem& _item;
  Matrix _toImage;
  bool _canHide;
};

} // namespace rt
