/*
 * Works out the two folders that a run needs, one from the executable's own location and one from
 * the user's environment variables.
 */
#include "runtime/core/environment.hpp"

#include <cstdlib>

namespace rt {

std::filesystem::path Environment::findPackage() {
  std::error_code ignored;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  // The first parent drops the file name and the second its folder, so `/opt/x/bin/app` leads to
  // `/opt/x/share/brinmoor`.
  const auto package = program.parent_path().parent_path() / "share" / "brinmoor";
  if (!std::filesystem::is_directory(package, ignored))
    throw Error("the package is missing: " + package.string());
  return package;
}

std::filesystem::path Environment::defaultDataDir() {
  // A relative `XDG_DATA_HOME` such as `data` counts as unset, and `HOME` decides.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return std::filesystem::path(data) / "brinmoor";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "brinmoor";
  throw Error("there is no place for saved data: set HOME or give --data-dir");
}

} // namespace rt
