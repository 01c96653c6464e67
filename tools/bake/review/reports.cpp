/*
 * Reads both asset lists of a scene, collects the picture names in them and asks the given source
 * for those pictures. One report prints their measurements, the other attaches them to the rows
 * and gathers what the audit finds. The source decides where pictures come from, so both reports
 * work alike on any gallery.
 */
#include "bake/review/reports.hpp"

#include "bake/review/audit.hpp"

#include <fmt/core.h>

namespace bake {
namespace {

std::map<int, Scene> readLists(const fs::path& root, int number) {
  std::map<int, Scene> lists;
  for (const int list : Scene::LISTS)
    lists.emplace(list, Scene::read(root, number, list));
  return lists;
}

/// The item pictures that some list of some scene shows as ordinary items.
std::set<std::string> ordinaryPictures(const fs::path& root) {
  std::set<std::string> names;
  for (const int number : Scene::numbers(root))
    for (const int list : Scene::LISTS)
      for (const Row& row : Scene::read(root, number, list).rows)
        if (row.kind == Row::Kind::Item && !row.zoomOnly)
          names.insert(row.name);
  return names;
}

} // namespace

void printSizes(const fs::path& root, int scene, const GallerySource& source) {
  std::set<std::string> names;
  for (const auto& [list, rows] : readLists(root, scene))
    for (const Row& row : rows.rows)
      if (row.kind == Row::Kind::Item)
        names.insert(row.name);

  constexpr auto LINE = "{:32} {:>6} {:>6} {:>6} {:>6} {:>9} {:>10}\n";
  fmt::print(LINE, "name", "width", "height", "ink_x", "ink_y", "ink_width", "ink_height");
  for (const auto& [name, picture] : source(names)) {
    Row row{.picture = picture};
    // With no move, turn or scale, the ink is measured about the picture's own origin, in the same
    // units as its box.
    cairo_matrix_init_identity(&row.placement);
    const Box ink = row.inkBox();
    fmt::print(LINE, name, picture->box.width, picture->box.height, ink.x, ink.y, ink.width, ink.height);
  }
}

std::vector<std::string> auditScene(const fs::path& root, int scene, const GallerySource& source) {
  auto lists = readLists(root, scene);
  std::set<std::string> names;
  for (const auto& [list, rows] : lists)
    names.merge(rows.pictureNames());
  const Gallery gallery = source(names);
  // Needs the lists of all scenes, not just this one, because a picture may be an ordinary item
  // elsewhere.
  const auto ordinary = ordinaryPictures(root);

  std::vector<std::string> faults;
  for (auto& [list, rows] : lists) {
    // Has to precede the audit, which reports a row without a picture as missing art.
    rows.attach(gallery);
    for (Row& row : rows.rows)
      row.zoomOnlyEverywhere = row.zoomOnly && !ordinary.contains(row.name);
    for (const auto& fault : audit(rows))
      faults.push_back(fmt::format("scene {} list {}: {}", scene, list, fault));
  }
  return faults;
}

} // namespace bake
