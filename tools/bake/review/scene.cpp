/*
 * Reads asset lists into rows sorted from back to front, and works out where each row lies in a
 * view. A row's placement leads from its own coordinates to its plane, and the view adds the
 * plane's scale and shift when zoomed in. Pictures come later through `attach`; until then a row
 * has no ink, and only the clam has a box of its own.
 */
#include "bake/review/scene.hpp"

#include <fmt/core.h>
#include <numbers>

namespace bake {
namespace {

constexpr const char* CLAM_PICTURE = "shellClose";
constexpr Box CLAM_BOX{0, 0, 180, 150};
constexpr double SCENE_HEIGHT = 768;
constexpr double FAR = 10000;
constexpr int SOLID_ALPHA = 128;

/// A plane's scale when zoomed in, and the shares of the front plane's movement that it follows.
struct Parallax {
  double scale, followX, followY;
};
constexpr std::array<Parallax, 3> PARALLAX{{{1.2, 0.2, 0.5}, {1.5, 0.5, 0.75}, {2, 1, 1}}};
constexpr int FRONT = 2;

fs::path listFile(const fs::path& root, int number, int list) {
  return root / fmt::format("content/scenes/scene_{}_list_{}.xml", number, list);
}

Row::Kind kindOf(const std::string& type) {
  static const std::map<std::string, Row::Kind> kinds{
      {"bd", Row::Kind::Plane}, {"it", Row::Kind::Item}, {"prl", Row::Kind::Clam}, {"mc", Row::Kind::Clip}};
  if (!kinds.contains(type))
    throw std::runtime_error(fmt::format("there is no asset type \"{}\"", type));
  return kinds.at(type);
}

Row readRow(pugi::xml_node asset) {
  // The bounds given for the plane are the valid indexes of PARALLAX, which `matrixOf` looks up by
  // plane.
  Row row{.kind = kindOf(textOf(asset, "type")),
          .name = textOf(asset, "name"),
          .plane = int(numberOf(asset, "planLayer", 0, FRONT)),
          .zoomOnly = asset.attribute("hide").as_bool()};
  const auto number = [&](const char* name) { return numberOf(asset, name, -FAR, FAR); };
  cairo_matrix_init_translate(&row.placement, number("pX"), number("pY"));
  // The clam keeps only its position; its name, turn and scale in the file have no effect.
  if (row.kind == Row::Kind::Clam) {
    row.name = CLAM_PICTURE;
    return row;
  }
  // A scale of 0 would leave a matrix that cannot be inverted, and the audit inverts placements to
  // find what covers an item.
  if (number("sX") == 0 || number("sY") == 0)
    throw std::runtime_error(fmt::format("{} has a scale of 0", row.name));
  // Cairo applies the last call first, so a point is scaled, turned, then moved. With pX 100, pY
  // 50, rot 90 and sX 2, the point (10, 0) becomes (20, 0), (0, 20) and at last (100, 70).
  cairo_matrix_rotate(&row.placement, number("rot") * std::numbers::pi / 180);
  cairo_matrix_scale(&row.placement, number("sX"), number("sY"));
  return row;
}

} // namespace

Box Row::box() const {
  if (picture)
    return picture->box;
  return kind == Kind::Clam ? CLAM_BOX : Box();
}

std::vector<Point> Row::inkPoints() const {
  std::vector<Point> points;
  const Box bounds = box();
  for (int y = 0; picture && y < picture->image.height(); ++y)
    for (int x = 0; x < picture->image.width(); ++x)
      if (picture->image.at(x, y).alpha >= SOLID_ALPHA)
        points.push_back({bounds.x + (x + 0.5) / DENSITY, bounds.y + (y + 0.5) / DENSITY});
  return points;
}

Box Row::inkBox() const {
  const auto points = inkPoints();
  if (points.empty())
    return {};
  Point low{FAR, FAR}, high{-FAR, -FAR};
  for (const Point own : points) {
    const Point point = transformed(placement, own);
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return Box{low.x, low.y, high.x - low.x, high.y - low.y}.grown(0.5 / DENSITY);
}

cairo_matrix_t View::matrixOf(const Row& row) const {
  if (!_zoomed)
    return row.placement;
  const auto [scale, followX, followY] = PARALLAX[row.plane];
  // With the front plane at (-500, -300), the back one shifts by (-100, -150) and the middle one
  // by (-250, -225). The multiplication below applies the row's placement before this.
  const cairo_matrix_t plane{scale, 0, 0, scale, _front.x * followX, _front.y * followY};
  cairo_matrix_t matrix;
  cairo_matrix_multiply(&matrix, &row.placement, &plane);
  return matrix;
}

Scene Scene::read(const fs::path& root, int number, int list) {
  const fs::path file = listFile(root, number, list);
  const auto document = loadXml(file, "data");
  Scene scene;
  try {
    for (const auto asset : document.document_element().children("asset"))
      scene.rows.push_back(readRow(asset));
  } catch (const std::exception& error) {
    throw Error(file, error.what());
  }
  // Stable, so that within a plane a later asset stays in front of an earlier one.
  std::ranges::stable_sort(scene.rows, {}, &Row::plane);
  return scene;
}

std::vector<int> Scene::numbers(const fs::path& root) {
  std::vector<int> numbers;
  // Counts up from 1 and ends at the first number that lacks its first list.
  for (int number = 1; fs::exists(listFile(root, number, LISTS.front())); ++number)
    numbers.push_back(number);
  return numbers;
}

std::set<std::string> Scene::pictureNames() const {
  std::set<std::string> names;
  for (const Row& row : rows)
    names.insert(row.name);
  return names;
}

void Scene::attach(const Gallery& gallery) {
  for (Row& row : rows)
    if (gallery.contains(row.name))
      row.picture = gallery.at(row.name);
}

Box Scene::dragRange() const {
  double height = SCENE_HEIGHT;
  for (const Row& row : rows)
    if (row.kind == Row::Kind::Plane && row.plane == FRONT && row.picture)
      height = row.box().height;
  // The front plane doubles in size rightwards and down from its origin, so it is dragged by zero
  // or negative amounts: x from -1024 to 0 and y from `-height` to 0.
  return {-WINDOW.width, -height, WINDOW.width, height};
}

Point transformed(const cairo_matrix_t& matrix, Point point) {
  cairo_matrix_transform_point(&matrix, &point.x, &point.y);
  return point;
}

} // namespace bake
