#pragma once

#include "runtime/core/strings.hpp"

namespace rt {

struct ModuleEntry;

/// Maps a private copy of a module's bytes into the process and answers its entry. Throws when the bytes
/// are no module of this runtime.
///
/// The copy is never unmapped: a single weak pointer whose control block the module made would then
/// crash the process.
const ModuleEntry& mapModule(const Bytes& bytes);

} // namespace rt
