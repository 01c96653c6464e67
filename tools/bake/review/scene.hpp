#pragma once

#include "bake/review/gallery.hpp"

#include <array>

namespace bake {

/// The rows of a scene that the window shows, and those of them that the time bar and the panel leave free.
inline constexpr Box WINDOW{0, 84, 1024, 600};
inline constexpr Box PLAY_AREA{0, 84, 1024, 490};

/// One element of an asset list.
struct Row {
  enum class Kind { Plane, Item, Clam, Clip };

  Kind kind = Kind::Item;
  std::string name; ///< of its picture
  int plane = 0;    ///< from 0, the back, to 2
  bool zoomOnly = false;
  /// Zoom-only in every list of every scene that shows its picture, which may then be drawn small.
  bool zoomOnlyEverywhere = false;
  cairo_matrix_t placement{};
  /// Null while the art is missing.
  std::shared_ptr<const Picture> picture;

  /// The picture's rectangle about the row's origin.
  Box box() const;

  /// The picture's solid points about the row's origin, one for each pixel; a shadow has none.
  std::vector<Point> inkPoints() const;

  /// The bounds of those points on the row's plane.
  Box inkBox() const;
};

/// Where the three planes stand.
class View final {
public:
  /// Zoomed out.
  View() = default;

  /// Zoomed in, with the front plane moved to `front`.
  explicit View(Point front) : _front(front), _zoomed(true) {}

  /// From a row's own coordinates to the scene's.
  cairo_matrix_t matrixOf(const Row& row) const;

private:
  Point _front;
  bool _zoomed = false;
};

/// One asset list of a scene.
struct Scene {
  /// Reads `content/scenes/` under `root`. The rows have no pictures until `attach`.
  static Scene read(const fs::path& root, int number, int list);

  /// The numbers of the scenes that have asset lists, rising.
  static std::vector<int> numbers(const fs::path& root);

  static constexpr std::array LISTS{1, 2};

  std::set<std::string> pictureNames() const;
  void attach(const Gallery& gallery);

  /// The places to which dragging can move the front plane.
  Box dragRange() const;

  /// From back to front.
  std::vector<Row> rows;
};

Point transformed(const cairo_matrix_t& matrix, Point point);

} // namespace bake
