/*
 * Reads, writes, finds and locks files for the baker, turning most failures into an `Error` that
 * names the file. Writes go to a temporary neighbour that is renamed into place, so processes that
 * share a folder do not see half a file even where locks are missing.
 */
#include "bake/base/files.hpp"

#include "bake/base/error.hpp"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <fnmatch.h>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>

namespace bake {

std::string readFile(const fs::path& file) {
  std::error_code failure;
  const auto size = fs::file_size(file, failure);
  if (failure)
    throw Error(file, failure.message());
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
    throw Error(file, "cannot be read");
  return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path())
    fs::create_directories(file.parent_path());
  // The thread's number keeps simultaneous writers of one file apart. Staying in the same folder
  // lets the rename replace the target in one step.
  const fs::path temporary = fmt::format("{}.{}.part", file.string(), gettid());
  std::ofstream stream(temporary, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes, so a full disk shows in the stream's state before the rename.
  stream.close();
  std::error_code failure;
  if (stream)
    fs::rename(temporary, file, failure);
  if (!stream || failure) {
    fs::remove(temporary, failure);
    throw Error(file, "cannot be written");
  }
}

std::vector<fs::path> findFiles(const fs::path& folder, const std::string& glob) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder))
    return files;
  for (const auto& entry :
       fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied))
    if (entry.is_regular_file() && matchesGlob(entry.path(), glob))
      files.push_back(entry.path());
  // Directories are listed in no fixed order; sorting gives the same result on every run.
  std::ranges::sort(files);
  return files;
}

// Only the last part of the path is compared. With FNM_PERIOD "*.png" does not match ".draft.png".
bool matchesGlob(const fs::path& file, const std::string& glob) {
  return fnmatch(glob.c_str(), file.filename().c_str(), FNM_PERIOD) == 0;
}

// Judges the text of the path alone: "a/b.svg" passes, while "/a", "a/", an empty path and even
// "a/../b" do not.
bool staysInside(const fs::path& path) {
  return path.is_relative() && path.has_filename() && std::find(path.begin(), path.end(), "..") == path.end();
}

// Each lock opens the file anew, and `flock` belongs to that opening, so threads of one process
// exclude each other too. O_CLOEXEC keeps programs started meanwhile from holding the lock on.
FileLock::FileLock(const fs::path& file) {
  fs::create_directories(file.parent_path());
  _descriptor = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
  if (_descriptor < 0)
    throw Error(file, std::strerror(errno));
  // Where the file system has no locks work may be done twice, which atomic writes make harmless.
  while (flock(_descriptor, LOCK_EX) != 0 && errno == EINTR) {
  }
}

// Closing the descriptor releases the lock.
FileLock::~FileLock() {
  close(_descriptor);
}

} // namespace bake
