#pragma once

#include "bake/base/error.hpp"
#include "bake/base/files.hpp"

#include <functional>

namespace bake {

class Cache;

/// How to make one file. Recipes with the same key make the same bytes.
struct Recipe {
  std::string key;       ///< from `keyOf`, over everything that `make` depends on
  std::string extension; ///< with its dot
  fs::path source;       ///< the file to blame when `make` fails
  double cost = 0;       ///< costlier recipes are started sooner
  std::function<std::string(const Cache&)> make;
};

/// A digest of `inputs` and of the baker's version.
std::string keyOf(std::initializer_list<std::string_view> inputs);

/// A recipe for bytes that are at hand already.
Recipe verbatim(std::string bytes, const fs::path& source);

/// A folder of finished recipes, named by their keys, which any number of threads and processes may share.
class Cache final {
public:
  /// Hears how many of the recipes that had to be made are done, and the source of the latest.
  using Progress = std::function<void(size_t done, size_t total, const fs::path& source)>;

  /// `jobs` is the number of recipes made at once; 0 stands for one for each core.
  explicit Cache(fs::path folder, unsigned jobs = 0, Progress progress = {});

  bool has(const Recipe& recipe) const;

  /// The recipe's file, made now if nobody has made it before.
  fs::path obtain(const Recipe& recipe) const;

  /// Makes all that is missing, in parallel, and returns how many recipes that were.
  size_t obtainAll(std::vector<Recipe> recipes, Problems& problems) const;

private:
  fs::path pathOf(const Recipe& recipe) const;

  fs::path _folder;
  unsigned _jobs;
  Progress _progress;
};

} // namespace bake
