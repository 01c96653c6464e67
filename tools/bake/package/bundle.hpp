#pragma once

#include "bake/package/entry.hpp"

namespace bake {

/// Recipes by the paths of their files within a folder or an archive.
using FileSet = std::map<std::string, Recipe>;

/// What is to go into the package, or into one of its archives.
class Bundle final {
public:
  void addFile(const fs::path& path, Recipe recipe);
  void addEntry(const std::string& name, Entry entry);

  /// Returns the archive's own bundle, to be filled. `rules` is the file that asks for it.
  Bundle& addArchive(const fs::path& path, const fs::path& rules);

  /// Everything that must be baked before `assemble`.
  std::vector<Recipe> recipes() const;

  /// The finished files, with the library's index and the archives. Leaves out what failed to bake.
  FileSet assemble(const Cache& cache) const;

private:
  struct Archive {
    fs::path rules;
    std::unique_ptr<Bundle> contents;
  };

  std::string claim(const fs::path& path) const;
  /// Keeps the files in the order of their rules, by which an asset package lists its parts.
  Recipe zip(const Cache& cache, const fs::path& rules) const;

  FileSet _files;
  std::vector<std::string> _fileOrder;
  std::map<std::string, Entry> _library;
  std::map<std::string, Archive> _archives;
};

} // namespace bake
