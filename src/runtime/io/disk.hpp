#pragma once

#include "runtime/core/strings.hpp"

#include <filesystem>

namespace rt {

/// The whole content of a file, by its native path. Throws when it cannot be read.
RT_API Bytes readFile(const std::filesystem::path& path);

/// Writes to a temporary file, syncs it and renames it, making folders as needed: whatever happens, the
/// path holds the old content or the new. Throws when the old stays.
RT_API void writeFileAtomically(const std::filesystem::path& path, std::string_view content);

} // namespace rt
