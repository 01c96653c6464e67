#pragma once

#include "runtime/core/api.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

/// The second argument continues an earlier sum.
RT_API std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);
RT_API std::uint32_t adler32(std::string_view bytes, std::uint32_t adler = 1);
/// In lower-case hexadecimal digits.
RT_API std::string md5(std::string_view bytes);

} // namespace rt
