#pragma once

#include "runtime/core/object.hpp"
#include "runtime/io/file.hpp"
#include "runtime/io/http.hpp"

#include <functional>
#include <string>

namespace shell {

/// Downloads one file of the daily content into application storage, with its version in a file beside it.
class DailyLevelFileLoader final : public rt::Object {
public:
  /// An entry of the daily list.
  struct Entry {
    std::string name;
    /// A version tag; for a module also the checksum that its bytes must have.
    std::string md5;
    /// Stands in for the length of a reply that announces none.
    int size = 0;
    /// Whether the list itself came over verified HTTPS or from loopback.
    bool trusted = false;
  };

  /// The version of the stored copy; empty when there is none.
  static std::string storedVersion(const std::string& name);

  /// A file that has arrived is kept only while `hasRoom` answers true.
  DailyLevelFileLoader(Entry entry, std::function<bool()> hasRoom)
      : _entry(std::move(entry)), _hasRoom(std::move(hasRoom)) {}

  /// Does nothing while a download runs. A name that would leave the storage folder fails at once.
  void startDownload(const std::string& remotePath);
  void cancel() { _request.cancel(); }

  bool downloading() const { return _request.isActive(); }
  /// The file and its version have been written.
  bool complete() const { return _complete; }
  /// From 0 to 1; a file that failed counts as 1.
  double progress() const { return _progress; }
  /// The bytes that have arrived so far.
  std::size_t received() const { return _received; }

private:
  /// Puts the file that arrived in place, and its version beside it, off the loop.
  void store(const rt::File& localFile, const rt::HttpResponse& response);
  void fail(const std::string& reason);

  Entry _entry;
  std::function<bool()> _hasRoom;
  rt::Task _request;
  bool _complete = false;
  double _progress = 0;
  std::size_t _received = 0;
};

} // namespace shell
