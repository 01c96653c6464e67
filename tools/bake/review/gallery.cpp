/*
 * Gathers pictures by name, either from a package that is already baked or by baking them from
 * their sources. Both ways pair an image with its box, and names that cannot be found are left out
 * of the result. Opacity is then looked up through that box.
 */
#include "bake/review/gallery.hpp"

#include "bake/picture/codecs.hpp"

#include <nlohmann/json.hpp>

namespace bake {

double Picture::alphaAt(Point point) const {
  if (!box.contains(point))
    return 0;
  // Pixels to a design pixel: an image 200 wide in a box 100 wide gives 2, so a point 10.4 from
  // the left edge reads column 20.
  const double density = image.width() / box.width;
  return image.at(int((point.x - box.x) * density), int((point.y - box.y) * density)).alpha / 255.0;
}

Gallery loadGallery(const fs::path& package, const std::set<std::string>& names) {
  const fs::path library = package / "library";
  const auto index = nlohmann::json::parse(readFile(library / "index.json"));
  Gallery gallery;
  for (const auto& name : names)
    if (const auto entry = index.find(name); entry != index.end()) {
      const auto [x, y, width, height] = entry->at("box").get<std::array<double, 4>>();
      gallery[name] = std::make_shared<Picture>(
          loadImage(library / entry->at("files").at(0).get<std::string>()), Box{x, y, width, height});
    }
  return gallery;
}

Gallery bakeGallery(Catalogue& catalogue, const Cache& cache, const std::set<std::string>& names,
                    Problems& problems) {
  std::map<std::string, Entry> entries;
  std::vector<Recipe> recipes;
  for (const auto& name : names)
    if (catalogue.has(name))
      problems.attempt(name, [&] {
        // An entry that throws is added to neither `entries` nor `recipes`.
        recipes.push_back(entries.emplace(name, catalogue.entry(name)).first->second.files.front());
      });
  cache.obtainAll(recipes, problems);

  Gallery gallery;
  for (const auto& [name, entry] : entries)
    if (cache.has(entry.files.front()))
      gallery[name] =
          std::make_shared<Picture>(loadImage(cache.obtain(entry.files.front())), entry.measure(cache));
  return gallery;
}

} // namespace bake
