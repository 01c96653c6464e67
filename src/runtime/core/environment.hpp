#pragma once

#include "runtime/core/descriptor.hpp"

#include <cstdint>
#include <filesystem>

namespace rt {

/// What a run starts from.
struct RT_API Environment {
  /// The package beside the running program: `../share/brinmoor`. Throws when it is not there.
  static std::filesystem::path findPackage();
  /// `$XDG_DATA_HOME/brinmoor`, or its default under the home folder.
  static std::filesystem::path defaultDataDir();

  Descriptor descriptor;
  std::filesystem::path packageDir;
  /// Holds the stores, the storage folder and the documents folder.
  std::filesystem::path dataDir;
  std::uint64_t seed = 0;
  /// The system's two-letter language code.
  std::string language = "en";
};

} // namespace rt
