#pragma once

#include "runtime/io/file.hpp"

namespace shell {

/// Decides whether a packaged file or a downloaded copy of it is loaded: the copy always wins. No name leads
/// out of the storage folder or the package, since `rt::File` and the loaders refuse those that would.
class FileStorage final {
public:
  static rt::Folder getStorageDirectory() { return rt::Folder::Storage; }
  /// The address of the stored copy, or else the name unchanged.
  static std::string getFilePath(std::string_view name);
  /// Throws when the name is refused or the file cannot be written.
  static void storeFile(std::string_view name, std::string_view bytes);
  /// The name of a stored copy: the first "/" and the first "\" each become "_".
  static std::string flatName(std::string_view name);
};

} // namespace shell
