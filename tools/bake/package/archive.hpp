#pragma once

#include "bake/package/bundle.hpp"

namespace bake {

/// The recipe of a zip file of `members`, whose bytes do not depend on when it is made.
Recipe zipArchive(const FileSet& members, const fs::path& source);

} // namespace bake
