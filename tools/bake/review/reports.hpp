#pragma once

#include "bake/review/scene.hpp"

namespace bake {

/// Gives the baked pictures of some names.
using GallerySource = std::function<Gallery(const std::set<std::string>& names)>;

/// Prints the size and the ink's box of each item picture in the lists of a scene.
void printSizes(const fs::path& root, int scene, const GallerySource& source);

/// The faults of both lists of a scene, each line saying which list it is about.
std::vector<std::string> auditScene(const fs::path& root, int scene, const GallerySource& source);

} // namespace bake
