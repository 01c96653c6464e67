#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace bake {

/// A fault in a source, with the file in which to mend it.
class Error final : public std::runtime_error {
public:
  Error(const std::filesystem::path& file, const std::string& message)
      : std::runtime_error(file.string() + ": " + message) {}
};

/// Collects the faults of a run from any thread, so that one bad file does not hide the others.
class Problems final {
public:
  void add(const Error& error) {
    const std::lock_guard lock(_mutex);
    _messages.insert(error.what());
  }

  /// Runs `step` and tells whether it succeeded. A fault that names no file is put down to `file`.
  template <class Step>
  bool attempt(const std::filesystem::path& file, Step&& step) {
    try {
      step();
      return true;
    } catch (const Error& error) {
      add(error);
    } catch (const std::exception& error) {
      add(Error(file, error.what()));
    }
    return false;
  }

  /// Sorted, and each only once however many pictures it spoiled.
  std::set<std::string> messages() const {
    const std::lock_guard lock(_mutex);
    return _messages;
  }

private:
  mutable std::mutex _mutex;
  std::set<std::string> _messages;
};

} // namespace bake
