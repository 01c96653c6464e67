#pragma once

#include "bake/base/cache.hpp"

namespace bake {

/// What a bake had to do.
struct BakeSummary {
  size_t files = 0;   ///< in the package
  size_t made = 0;    ///< recipes that the cache lacked
  size_t written = 0; ///< files of the package that were new or changed
  size_t removed = 0;
};

/// Brings the package in `out` up to date with the project in `root`, as far as the sources allow.
/// Files that the baker did not put there are left alone.
BakeSummary bakePackage(const fs::path& root, const fs::path& out, const Cache& cache, Problems& problems);

} // namespace bake
