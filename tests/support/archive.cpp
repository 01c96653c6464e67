/*
 * Packs files into a zip archive inside a temporary folder and returns its bytes.
 */
#include "support/archive.hpp"

#include "runtime/io/disk.hpp"
#include "support/temp_dir.hpp"

#include <zip.h>

namespace test {

std::string zipOf(const std::vector<std::pair<std::string, std::string>>& files) {
  const TempDir folder;
  const auto path = folder.path() / "archive.zip";
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, content] : files)
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
  // libzip reads the buffers, which it does not copy, only here, so the archive must be closed
  // before it is read.
  zip_close(archive);
  return rt::readFile(path);
}

} // namespace test
