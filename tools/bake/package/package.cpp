#include "bake/package/package.hpp"

#include "bake/package/rules.hpp"

#include <fmt/core.h>

namespace bake {
namespace {

/// Lists the files that the baker wrote, a line each: the recipe's key, a blank, the path.
constexpr const char* MANIFEST_NAME = ".baked";

/// Keys by path.
using Manifest = std::map<std::string, std::string>;

/// Stands for the key of a file that may be about to change.
const std::string UNKNOWN_KEY = "?";

Manifest readManifest(const fs::path& file) {
  Manifest manifest;
  if (fs::exists(file))
    for (const auto& line : split(readFile(file), "\n"))
      if (const size_t blank = line.find(' '); blank != line.npos && staysInside(line.substr(blank + 1)))
        manifest[line.substr(blank + 1)] = line.substr(0, blank);
  return manifest;
}

void writeManifest(const fs::path& file, const Manifest& manifest) {
  std::string text;
  for (const auto& [path, key] : manifest)
    text += fmt::format("{} {}\n", key, path);
  writeFile(file, text);
}

void removeWithEmptyFolders(const fs::path& out, fs::path path) {
  fs::remove(out / path);
  std::error_code notEmpty;
  do
    path = path.parent_path();
  while (!path.empty() && fs::remove(out / path, notEmpty));
}

void install(const FileSet& files, const fs::path& out, const Cache& cache, BakeSummary& summary,
             Problems& problems) {
  Manifest manifest = readManifest(out / MANIFEST_NAME);
  std::vector<std::string> changed, stale;
  for (const auto& [path, key] : manifest)
    if (!files.contains(path))
      stale.push_back(path);
  for (const auto& [path, recipe] : files)
    if (manifest[path] != recipe.key || !fs::exists(out / path)) {
      changed.push_back(path);
      manifest[path] = UNKNOWN_KEY;
    }
  if (changed.empty() && stale.empty())
    return;

  // Should this run be interrupted, the next one trusts none of the files that it may have touched.
  writeManifest(out / MANIFEST_NAME, manifest);
  for (const auto& path : stale) {
    removeWithEmptyFolders(out, path);
    summary.removed += manifest.erase(path);
  }
  for (const auto& path : changed)
    problems.attempt(out / path, [&] {
      writeFile(out / path, readFile(cache.obtain(files.at(path))));
      manifest[path] = files.at(path).key;
      ++summary.written;
    });
  writeManifest(out / MANIFEST_NAME, manifest);
}

} // namespace

BakeSummary bakePackage(const fs::path& root, const fs::path& out, const Cache& cache, Problems& problems) {
  Catalogue catalogue(root, problems);
  Bundle package;
  for (const auto& name : catalogue.names())
    problems.attempt(name, [&] { package.addEntry(name, catalogue.entry(name)); });
  applyPackagingRules(catalogue, package, problems);

  BakeSummary summary{.made = cache.obtainAll(package.recipes(), problems)};
  const FileSet files = package.assemble(cache);
  summary.files = files.size();
  install(files, out, cache, summary, problems);
  return summary;
}

} // namespace bake
