#pragma once

#include "runtime/core/strings.hpp"

#include <filesystem>

namespace rt {

enum class Folder { Package, Storage, Documents };

/// A file inside one of the application's folders. This is the one place where a name becomes a path.
class RT_API File {
public:
  /// Throws when the name would lead out of the folder. Empty steps, as in "/a//b", are dropped.
  File(Folder folder, std::string_view name);
  /// Like the constructor, answering nothing in place of throwing.
  static std::optional<File> tryIn(Folder folder, std::string_view name);
  /// The file that `address()` names; a plain name is a packaged file. Throws like the constructor.
  static File fromAddress(std::string_view address);

  /// "app:/name", "app-storage:/name" or "app-documents:/name", which every loader takes.
  std::string address() const;
  Folder folder() const { return _folder; }
  const std::string& name() const { return _name; }
  std::filesystem::path nativePath() const;
  /// Where the folder lies.
  static std::filesystem::path nativePathOf(Folder folder);

  bool exists() const;
  /// These throw. A write replaces the file in one step; the package cannot be written.
  Bytes read() const;
  void write(std::string_view content) const;
  void remove() const;
  /// Renames the file to the other, which it replaces.
  void moveTo(const File& other) const;

private:
  Folder _folder;
  std::string _name;
};

} // namespace rt
