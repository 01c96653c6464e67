/*
 * Collects the recipes of a package, or of an archive within it, and turns them into the final set
 * of files. Paths are normalised and checked by `claim` before a file or archive is stored. The
 * calls have an order: fill the bundle, bake what `recipes` returns, then call `assemble`, which
 * leaves out whatever the cache lacks. Archives are bundles themselves, so `recipes` and
 * `assemble` work through them recursively.
 */
#include "bake/package/bundle.hpp"

#include "bake/package/archive.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace bake {

// The index holds these words; without the mapping, `describe` would write the kinds as numbers.
// The macro has to stand in the namespace of `Entry` for the JSON library to find it.
NLOHMANN_JSON_SERIALIZE_ENUM(Entry::Kind, {{Entry::Kind::Picture, "picture"},
                                           {Entry::Kind::Clip, "clip"},
                                           {Entry::Kind::Button, "button"},
                                           {Entry::Kind::Sound, "sound"}})

namespace {

const std::string LIBRARY_FOLDER = "library/";

nlohmann::json describe(const std::string& name, const Entry& entry, const Cache& cache) {
  nlohmann::json description{{"kind", entry.kind}};
  for (size_t i = 0; i < entry.files.size(); ++i)
    description["files"].push_back(entry.fileName(name, i));
  // A sound has neither a box nor a density. For the other kinds, `measure` may need the baked
  // picture, so the entry's files must be in the cache by now.
  if (entry.kind != Entry::Kind::Sound) {
    const Box box = entry.measure(cache);
    description["box"] = {box.x, box.y, box.width, box.height};
    description["density"] = entry.density;
  }
  if (entry.kind == Entry::Kind::Clip)
    description["hold"] = entry.hold;
  return description;
}

void assembleLibrary(const std::map<std::string, Entry>& library, const Cache& cache, FileSet& files) {
  auto index = nlohmann::json::object();
  for (const auto& [name, entry] : library) {
    // An entry goes in whole or not at all: if one frame of a clip failed to bake, the index does
    // not mention the clip and none of its frames are added.
    if (!std::ranges::all_of(entry.files, [&](const Recipe& file) { return cache.has(file); }))
      continue;
    index[name] = describe(name, entry, cache);
    for (size_t i = 0; i < entry.files.size(); ++i)
      files[LIBRARY_FOLDER + entry.fileName(name, i)] = entry.files[i];
  }
  const std::string indexPath = LIBRARY_FOLDER + "index.json";
  files[indexPath] = verbatim(index.dump(), indexPath);
}

} // namespace

void Bundle::addFile(const fs::path& path, Recipe recipe) {
  // `claim` throws before either container is touched, so a refused path leaves no trace.
  _files.emplace(_fileOrder.emplace_back(claim(path)), std::move(recipe));
}

void Bundle::addEntry(const std::string& name, Entry entry) {
  // On a duplicate name the first entry stays and the second is dropped with the error.
  if (!_library.emplace(name, std::move(entry)).second)
    throw std::runtime_error(fmt::format("the library has two entries called \"{}\"", name));
}

Bundle& Bundle::addArchive(const fs::path& path, const fs::path& rules) {
  // The contents live on the heap behind a map node, so the returned reference stays valid while
  // more archives are added.
  return *_archives.emplace(claim(path), Archive{rules, std::make_unique<Bundle>()}).first->second.contents;
}

std::vector<Recipe> Bundle::recipes() const {
  std::vector<Recipe> recipes;
  for (const auto& [path, recipe] : _files)
    recipes.push_back(recipe);
  for (const auto& [name, entry] : _library)
    std::ranges::copy(entry.files, std::back_inserter(recipes));
  // The zip recipes themselves are not listed, because their keys depend on which members turn out
  // to have baked.
  for (const auto& [path, archive] : _archives)
    std::ranges::copy(archive.contents->recipes(), std::back_inserter(recipes));
  return recipes;
}

FileSet Bundle::assemble(const Cache& cache) const {
  FileSet files = _files;
  std::erase_if(files, [&](const auto& file) { return !cache.has(file.second); });
  if (!_library.empty())
    assembleLibrary(_library, cache, files);
  for (const auto& [path, archive] : _archives)
    files[path] = archive.contents->zip(cache, archive.rules);
  return files;
}

Recipe Bundle::zip(const Cache& cache, const fs::path& rules) const {
  const FileSet files = assemble(cache);
  Members members(files.begin(), files.end());
  // Library files and nested archives are not in `_fileOrder`, so `find` gives its end for them
  // and they follow the rest, sorted by path. Rules that write b.png and then a.png, plus a
  // library, give b.png, a.png, library/...
  std::ranges::stable_sort(members, {},
                           [&](const auto& member) { return std::ranges::find(_fileOrder, member.first); });
  return zipArchive(members, rules);
}

std::string Bundle::claim(const fs::path& path) const {
  // Normalising makes "img/./a.png" and "img/a.png" the same claim. Nothing is recorded here, so
  // the caller must store the returned name itself.
  const std::string name = path.lexically_normal();
  if (!staysInside(path))
    throw std::runtime_error(fmt::format("\"{}\" is not a file within the package", path.string()));
  if (_files.contains(name) || _archives.contains(name))
    throw std::runtime_error(fmt::format("two rules write \"{}\"", name));
  return name;
}

} // namespace bake
