/*
 * Makes a folder with a unique name under the system's temporary one, and removes it with all its
 * contents on destruction.
 */
#include "support/temp_dir.hpp"

#include <cstdlib>

namespace test {

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "brinmoor-XXXXXX";
  // mkdtemp() writes the final name over the X's in `pattern`.
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("Cannot make a temporary folder.");
  _path = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(_path, ignored);
}

} // namespace test
