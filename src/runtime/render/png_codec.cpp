#include "runtime/core/error.hpp"
#include "runtime/render/codecs.hpp"

#include <algorithm>
#include <png.h>
#include <span>
#include <zlib.h>

namespace rt {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t SIGNATURE_SIZE = 8;
/// A chunk is its length, its type, its data and a checksum.
constexpr std::size_t WORD = 4;
constexpr std::size_t CHUNK_OVERHEAD = 3 * WORD;
constexpr std::size_t HEADER_END = SIGNATURE_SIZE + CHUNK_OVERHEAD + 13;
constexpr std::string_view DENSITY_TAG = "tEXtdensity\0"sv;

struct PngImage : png_image {
  PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
  ~PngImage() { png_image_free(this); }

  void check(int succeeded) const {
    if (!succeeded)
      throw Error(std::string("The PNG picture is damaged: ") + message + ".");
  }
};

double recordedDensity(std::string_view bytes) {
  for (std::size_t at = SIGNATURE_SIZE; at + CHUNK_OVERHEAD <= bytes.size();) {
    const std::size_t length = png_get_uint_32(reinterpret_cast<png_const_bytep>(bytes.data() + at));
    const std::string_view chunk = bytes.substr(at + WORD, WORD + length);
    if (chunk.starts_with(DENSITY_TAG))
      return parseDensity(chunk.substr(DENSITY_TAG.size()));
    at += CHUNK_OVERHEAD + length;
  }
  return 1;
}

Bytes word(std::size_t value) {
  Bytes bytes(WORD, '\0');
  png_save_uint_32(reinterpret_cast<png_bytep>(bytes.data()), static_cast<png_uint_32>(value));
  return bytes;
}

Bytes densityChunk(double density) {
  const Bytes chunk = Bytes(DENSITY_TAG) + formatNumber(density);
  return word(chunk.size() - WORD) + chunk +
         word(crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size()));
}

} // namespace

Decoded decodePng(std::string_view bytes) {
  PngImage png;
  png.check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
  const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  png.format = PNG_FORMAT_BGRA;
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;

  Surface pixels(static_cast<int>(png.width), static_cast<int>(png.height));
  png.check(png_image_finish_read(&png, nullptr, pixels.bytes(), 0, nullptr));
  if (hasAlpha)
    for (Pixel& pixel : std::span(pixels.row(0), pixels.pixelCount()))
      pixel = premultiplied(pixel);
  return {std::move(pixels), recordedDensity(bytes)};
}

Bytes encodePng(const Surface& pixels, double density) {
  std::vector<std::uint32_t> straight(pixels.pixelCount());
  std::transform(pixels.row(0), pixels.row(pixels.height()), straight.begin(), unpremultiplied);

  PngImage png;
  png.width = static_cast<png_uint_32>(pixels.width());
  png.height = static_cast<png_uint_32>(pixels.height());
  png.format = PNG_FORMAT_BGRA;
  png.flags = PNG_IMAGE_FLAG_FAST;
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  Bytes bytes(size, '\0');
  png.check(png_image_write_to_memory(&png, bytes.data(), &size, 0, straight.data(), 0, nullptr));
  bytes.resize(size);
  return density == 1 ? bytes : bytes.insert(HEADER_END, densityChunk(density));
}

} // namespace rt
