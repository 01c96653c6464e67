#pragma once

#include "runtime/core/strings.hpp"

namespace rt {

/// Makes a font file's face available under its family name, which it answers. Throws when the bytes are
/// no font.
RT_API std::string registerFont(const Bytes& fontFile);

} // namespace rt
