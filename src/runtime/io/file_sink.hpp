#pragma once

#include "runtime/core/object.hpp"
#include "runtime/io/file.hpp"

#include <utility>
#include <vector>

namespace rt {

/// The body of a reply, written into a file as it arrives by a thread of the disk's own, so that neither
/// memory nor a frame has to hold it. The bytes lie under a temporary name beside their target until `keep`
/// puts them in place; a sink that ends without that leaves nothing behind.
class RT_API FileSink {
public:
  static constexpr std::size_t HEAD_SIZE = 16;

  /// Throws when the target lies in the package.
  explicit FileSink(const File& target);
  ~FileSink();
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  /// Takes a copy of the bytes for the disk's thread.
  void append(std::string_view bytes);
  /// Asks for what was written to be synced; `isFinished` answers once that is done.
  void finish();
  bool isFinished() const;
  /// Whether a write has failed already, which makes the rest pointless.
  bool hasFailed() const;

  /// These hold once finished. The failure says why the bytes could not be written.
  std::optional<std::string> failure() const;
  std::size_t size() const;
  /// In lower-case hexadecimal digits.
  const std::string& md5() const;
  /// The first bytes, up to `HEAD_SIZE` of them.
  const Bytes& head() const;

  /// Puts the finished file in place of its target, then writes each small file `beside` in turn, all off
  /// the loop; `done` hears on a later frame. A failure stops there, leaving the rest as it was.
  Task keep(Object& owner, std::vector<std::pair<File, std::string>> beside, Completion<File> done);

  /// What the sinks together have handed to the disk's thread that it has not yet written.
  static std::size_t backlog();

private:
  struct State;

  void handOver();

  File _target;
  std::shared_ptr<State> _state;
  Bytes _gathered;
};

/// For a virtual clock: blocks until the files being kept are in place, which the next frame reports. None
/// is waited for longer than `realSeconds` in all.
RT_API void awaitFiles(double realSeconds);

} // namespace rt
