#include "runtime/io/disk.hpp"

#include "runtime/core/error.hpp"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace rt {
namespace {

constexpr off_t LARGEST_FILE = 256 << 20;
constexpr std::string_view TEMPORARY_PREFIX = ".writing-";
/// As many links in a row as the system follows.
constexpr int MOST_LINKS = 40;
/// What `readFile` says of a path that holds no plain file (a socket cannot even be opened), or one that is
/// too large.
constexpr std::array REFUSALS{EISDIR, EINVAL, ENXIO, EFBIG};

[[noreturn]] void fail(std::string_view action, const std::filesystem::path& path, int code = errno) {
  throw Error(fmt::format("Cannot {} {}: {}.", action, path.string(), std::strerror(code)), code);
}

void removeTemporaryFiles(const std::filesystem::path& folder) {
  std::error_code ignored;
  for (std::filesystem::directory_iterator entry(folder, ignored), end; entry != end;
       entry.increment(ignored))
    if (entry->path().filename().string().starts_with(TEMPORARY_PREFIX))
      unlink(entry->path().c_str());
}

/// Where a write to the path lands: at the end of its symbolic links, so that they stay, unless what is there
/// is no plain file, which is replaced as if there were no link.
std::filesystem::path landingOf(const std::filesystem::path& path) {
  std::filesystem::path landing = path;
  struct stat status {};
  for (int links = 0; lstat(landing.c_str(), &status) == 0 && S_ISLNK(status.st_mode); ++links) {
    std::error_code error;
    const auto target = std::filesystem::read_symlink(landing, error);
    if (error || links == MOST_LINKS)
      fail("write", path, error ? error.value() : ELOOP);
    landing = landing.parent_path() / target;
  }
  if (landing != path && stat(landing.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
    return path;
  return landing;
}

} // namespace

Bytes readFile(const std::filesystem::path& path) {
  // Without O_NONBLOCK, opening a pipe would hang.
  const FileHandle file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (!file || fstat(*file, &status) != 0)
    fail("read", path);
  if (!S_ISREG(status.st_mode))
    fail("read", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
  if (status.st_size > LARGEST_FILE)
    fail("read", path, EFBIG);

  Bytes content(static_cast<std::size_t>(status.st_size), '\0');
  for (std::size_t done = 0; done < content.size();) {
    const ssize_t count = read(*file, content.data() + done, content.size() - done);
    if (count > 0)
      done += static_cast<std::size_t>(count);
    else if (count == 0)
      content.resize(done);
    else if (errno != EINTR)
      fail("read", path);
  }
  return content;
}

bool readFileRefused(const Error& error) {
  return std::ranges::find(REFUSALS, error.id()) != REFUSALS.end();
}

void writeFileAtomically(const std::filesystem::path& given, std::string_view content, AtLink atLink) {
  std::error_code ignored;
  if (given.has_parent_path())
    std::filesystem::create_directories(given.parent_path(), ignored);
  const auto path = atLink == AtLink::WriteTarget ? landingOf(given) : given;
  const auto folder = path.has_parent_path() ? path.parent_path() : ".";

  // Every writer holds the folder's lock, so a temporary file found under it was left by a killed one.
  const FileHandle directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory && flock(*directory, LOCK_EX) == 0)
    removeTemporaryFiles(folder);

  std::string temporary = folder / fmt::format("{}XXXXXX", TEMPORARY_PREFIX);
  const FileHandle file(mkostemp(temporary.data(), O_CLOEXEC));
  if (!file)
    fail("write", path);
  if (!file.writeAll(content) || fsync(*file) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
    const int code = errno;
    unlink(temporary.c_str());
    fail("write", path, code);
  }
  // The new content is in place; this only hastens the new name to the disk.
  if (directory)
    fsync(*directory);
}

RunLock lockForTheRun(const std::filesystem::path& file) {
  const auto unavailable = [&](int code) {
    struct stat status {};
    const bool odd = lstat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
    return RunLock{RunLock::State::Unavailable,
                   odd ? file.string() + " is not a plain file"
                       : fmt::format("{}: {}", file.string(), std::strerror(code))};
  };
  // Written to, as some network file systems need for an exclusive lock; without blocking on a pipe, and
  // without following a link out of the folder.
  FileHandle lock(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644));
  struct stat status {};
  if (!lock || fstat(*lock, &status) != 0)
    return unavailable(errno);
  if (!S_ISREG(status.st_mode))
    return unavailable(0);
  if (flock(*lock, LOCK_EX | LOCK_NB) != 0)
    return errno == EWOULDBLOCK ? RunLock{RunLock::State::HeldByAnother} : unavailable(errno);
  // The lock goes with the descriptor, which the end of the process closes.
  lock.release();
  return {RunLock::State::Taken};
}

FileHandle::~FileHandle() {
  if (*this)
    close(_descriptor);
}

bool FileHandle::writeAll(std::string_view content) const {
  while (!content.empty()) {
    const ssize_t count = write(_descriptor, content.data(), content.size());
    if (count > 0)
      content.remove_prefix(static_cast<std::size_t>(count));
    else if (count == 0 || errno != EINTR)
      return false;
  }
  return true;
}

} // namespace rt
