#pragma once

#include "runtime/io/checksum.hpp"

#include <algorithm>

namespace shell {

/// The CRC-32 of ISO 3309 over any number of pieces.
class CRC32 final {
public:
  void update(std::string_view bytes) { _crc = rt::crc32(bytes, _crc); }
  void writeString(std::string_view text) { update(text); }
  std::uint32_t getValue() const { return _crc; }
  void reset() { _crc = 0; }

private:
  std::uint32_t _crc = 0;
};

/// The Adler-32 of RFC 1950.
class Adler final {
public:
  static std::uint32_t stringChecksum(std::string_view text) { return checkSum(text); }

  /// A length of 0 reaches to the end, and a stretch that runs past the end is cut there.
  static std::uint32_t checkSum(std::string_view bytes, std::size_t index = 0, std::size_t length = 0) {
    return rt::adler32(bytes.substr(std::min(index, bytes.size()), length == 0 ? bytes.npos : length));
  }
};

} // namespace shell
