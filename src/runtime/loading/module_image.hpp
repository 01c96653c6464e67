#pragma once

#include "runtime/core/strings.hpp"
#include "runtime/io/disk.hpp"

namespace rt {

struct ModuleEntry;

/// A private copy of a module's bytes, which can be tried in a throwaway process before it is mapped into
/// this one. Each copy maps afresh, with statics of its own.
///
/// A mapped copy is never unmapped: a single weak pointer whose control block the module made would then
/// crash the process.
class ModuleImage final {
public:
  /// Throws when the bytes are no whole module, or cannot be copied.
  explicit ModuleImage(const Bytes& bytes);

  /// What a trial does: opens the copy, running the code that the module runs when it is opened.
  void open() const;
  /// Maps the copy into this process and answers its entry. Throws when it is no module of this runtime.
  /// The descriptor of the copy may be closed afterwards.
  const ModuleEntry& map() const;

private:
  FileHandle _copy;
  std::string _name;
};

} // namespace rt
