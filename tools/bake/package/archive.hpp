#pragma once

#include "bake/package/bundle.hpp"

namespace bake {

/// The files of an archive by their paths, in its order.
using Members = std::vector<std::pair<std::string, Recipe>>;

/// The recipe of a zip file of `members`, whose bytes do not depend on when it is made.
Recipe zipArchive(const Members& members, const fs::path& source);

} // namespace bake
