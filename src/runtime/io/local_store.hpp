#pragma once

#include "runtime/core/value.hpp"

namespace rt {

/// A named record that survives the run. Any text will do as a name: it never becomes a path as it stands.
class RT_API LocalStore {
public:
  /// The store of that name, the same one on every call. One that is missing, or whose file holds no data
  /// (a folder, say), is empty. One whose file is there but could not be read is read again.
  static LocalStore& open(const std::string& name);

  Record& data() { return _data; }
  /// Saves the data. When that fails it answers false, and the file holds what it held before.
  bool flush();
  /// Empties the store and deletes its file.
  void clear();
  /// For data that reads but that its owner cannot use: keeps a copy of the file beside it, as for a damaged
  /// file, since the next save replaces it, and logs why. Until the copy is on the disk, saves fail. Nothing
  /// once the store has been saved or set aside.
  void setAside(const std::string& why);
  /// Whether the file is there but could not be read, as when no descriptor is left or the disk fails. The
  /// store is then empty, saves nothing over the file, and reads it again when it is next opened.
  bool isUnreadable() const { return _unreadable; }

private:
  explicit LocalStore(const std::string& name);

  void read();
  /// Answers whether the copy of the file that `setAside` asked for is on the disk.
  bool keepCopy();

  std::string _fileName;
  Record _data;
  bool _holdsFileAsRead = true;
  bool _unreadable = false;
  /// Why the file has to be copied before anything replaces it, when it has.
  std::optional<std::string> _copyWanted;
};

} // namespace rt
