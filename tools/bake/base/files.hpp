#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Writes through a temporary file, so that a reader sees the old bytes or the new. Makes the folders.
void writeFile(const fs::path& file, std::string_view bytes);

/// The files in and below `folder` whose names match the glob, sorted; none if the folder is missing.
std::vector<fs::path> findFiles(const fs::path& folder, const std::string& glob);

bool matchesGlob(const fs::path& file, const std::string& glob);

/// Whether `path`, taken from some folder, names a file within that folder.
bool staysInside(const fs::path& path);

/// Excludes every other thread and process that locks the same file.
class FileLock final {
public:
  explicit FileLock(const fs::path& file);
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

private:
  int _descriptor;
};

} // namespace bake
