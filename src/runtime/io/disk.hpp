#pragma once

#include "runtime/core/error.hpp"
#include "runtime/core/strings.hpp"

#include <filesystem>

namespace rt {

/// The whole content of a file, by its native path. Throws when it cannot be read.
RT_API Bytes readFile(const std::filesystem::path& path);
/// Whether `readFile` threw this for what the path holds, which is no plain file or one far too large, rather
/// than for a failure to read it.
RT_API bool readFileRefused(const Error& error);

/// What a write does with a symbolic link in the file's place.
enum class AtLink {
  Replace,
  /// Keeps the link and writes its target, unless that is there and is no plain file.
  WriteTarget
};

/// Writes to a temporary file, syncs it and renames it, making folders as needed: whatever happens, the
/// path holds the old content or the new. Throws when the old stays.
RT_API void writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                                AtLink atLink = AtLink::Replace);

/// What came of taking a lock for the run.
struct RunLock {
  enum class State { Taken, HeldByAnother, Unavailable };
  State state;
  /// Why the lock is unavailable.
  std::string reason;
};

/// Takes the lock of a plain file, made as needed, for as long as the process lasts. A file that cannot
/// be locked for any reason but another process holding it leaves the lock unavailable; nothing hangs.
RT_API RunLock lockForTheRun(const std::filesystem::path& file);

/// Owns a file descriptor; a negative one is none.
class FileHandle {
public:
  explicit FileHandle(int descriptor) : _descriptor(descriptor) {}
  ~FileHandle();
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  explicit operator bool() const { return _descriptor >= 0; }
  int operator*() const { return _descriptor; }
  /// Leaves the descriptor open for good.
  void release() { _descriptor = -1; }
  /// Answers false, with `errno` set, when not all could be written.
  bool writeAll(std::string_view content) const;

private:
  int _descriptor;
};

} // namespace rt
