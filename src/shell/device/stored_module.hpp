#pragma once

#include "runtime/io/file.hpp"

namespace shell {

/// Keeps a downloaded module that brought the program down from being started again and again. The stored
/// copy is marked from just before its code first runs until it has shown its first screen and played a
/// while, or until it is quit. A copy that is still marked when it is next looked up was neither played that
/// long nor quit, so it is set aside, kept beside under another name, and the packaged module is used in its
/// place.
class StoredModule final {
public:
  /// How long a module plays, after its first screen, before its copy counts as sound.
  static constexpr double SOUND_AFTER_SECONDS = 5;

  /// The address to load for the packaged module `name`: its stored copy, unless that is set aside now.
  static std::string lookUp(std::string_view name);
  /// Null for an address that is no stored copy.
  static std::optional<StoredModule> at(std::string_view address);

  /// Marks the copy whose bytes have that digest. Throws when the mark cannot be written, since the copy
  /// must not run unmarked.
  void mark(std::string_view digest) const;
  /// Logs a failure; a mark that stays sets the copy aside at the next look-up.
  void clearMark() const;

private:
  explicit StoredModule(rt::File copy);

  /// Answers whether the mark is there and belongs to the bytes that lie in the copy now; one that cannot be
  /// read counts, since only a mark that is not there proves nothing against the copy.
  bool isMarked() const;
  void setAside() const;

  rt::File _copy;
  rt::File _mark;
  rt::File _setAside;
};

} // namespace shell
