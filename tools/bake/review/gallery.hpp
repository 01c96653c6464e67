#pragma once

#include "bake/package/catalogue.hpp"

namespace bake {

/// A baked picture, or the first frame of a clip, with its place about its origin.
struct Picture {
  Image image;
  Box box;

  /// From 0 to 1, at a point given in design pixels about the origin.
  double alphaAt(Point point) const;
};

/// Baked pictures by name.
using Gallery = std::map<std::string, std::shared_ptr<const Picture>>;

/// Those of the `names` that the baked package in the folder `package` holds.
Gallery loadGallery(const fs::path& package, const std::set<std::string>& names);

/// Those of the `names` that can be baked from their sources.
Gallery bakeGallery(Catalogue& catalogue, const Cache& cache, const std::set<std::string>& names,
                    Problems& problems);

} // namespace bake
