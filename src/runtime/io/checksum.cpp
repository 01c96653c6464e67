#include "runtime/io/checksum.hpp"

#include <glib.h>
#include <zlib.h>

#include <memory>

namespace rt {
namespace {

const Bytef* dataOf(std::string_view bytes) {
  // To zlib a null pointer means "give the initial value", which would drop a running sum.
  return reinterpret_cast<const Bytef*>(bytes.empty() ? "" : bytes.data());
}

} // namespace

std::uint32_t crc32(std::string_view bytes, std::uint32_t crc) {
  return static_cast<std::uint32_t>(crc32_z(crc, dataOf(bytes), bytes.size()));
}

std::uint32_t adler32(std::string_view bytes, std::uint32_t adler) {
  return static_cast<std::uint32_t>(adler32_z(adler, dataOf(bytes), bytes.size()));
}

std::string md5(std::string_view bytes) {
  const std::unique_ptr<gchar, void (*)(gpointer)> digits(
      g_compute_checksum_for_data(G_CHECKSUM_MD5, dataOf(bytes), bytes.size()), g_free);
  return digits.get();
}

} // namespace rt
