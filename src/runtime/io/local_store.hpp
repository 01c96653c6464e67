#pragma once

#include "runtime/core/value.hpp"

namespace rt {

/// A named record that survives the run. Any text will do as a name: it never becomes a path as it stands.
class RT_API LocalStore {
public:
  /// The store of that name, the same one on every call. One that is missing or unreadable is empty.
  static LocalStore& open(const std::string& name);

  Record& data() { return _data; }
  /// Saves the data. When that fails it answers false, and the file holds what it held before.
  bool flush();
  /// Empties the store and deletes its file.
  void clear();
  /// For data that reads but that its owner cannot use: keeps a copy of the file beside it, as for a damaged
  /// file, since the next save replaces it, and logs why. Nothing once the store has been saved or set aside.
  void setAside(const std::string& why);

private:
  explicit LocalStore(const std::string& name);

  std::string _fileName;
  Record _data;
  bool _holdsFileAsRead = true;
};

} // namespace rt
