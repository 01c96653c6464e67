#pragma once

#include "bake/review/scene.hpp"

namespace bake {

/// Everything that makes a list unfair to the player, a line each that begins with the picture's name:
/// missing art, and items that are out of view, too small or large, too hidden or impossible to tap.
std::vector<std::string> audit(const Scene& scene);

} // namespace bake
