#pragma once

#include "support/temp_dir.hpp"

#include <optional>
#include <string>

namespace test {

/// The built package, seen through links, but for the files that a test changes or leaves out.
class PatchedPackage : private TempDir {
public:
  PatchedPackage();

  /// The built package's file, by its path inside the package.
  static std::string original(const std::filesystem::path& file);
  /// Puts the text in place of that file; none leaves it out.
  void replace(const std::filesystem::path& file, const std::optional<std::string>& text);

  using TempDir::path;
};

} // namespace test
