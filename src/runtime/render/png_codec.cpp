/*
 * Reads and writes PNG pictures in memory, with the pixel density kept in a text chunk of its own.
 * Reading leaves the pixels to libpng's simplified interface, and then walks the chunks by hand
 * for the density, which that interface does not give. Writing builds each chunk here: rows are
 * filtered, compressed by zlib, and wrapped with a length and a checksum. Surfaces hold
 * premultiplied pixels and PNG holds straight ones, so both directions convert.
 */
#include "runtime/core/error.hpp"
#include "runtime/render/codecs.hpp"

#include <png.h>
#include <span>
#include <zlib.h>

namespace rt {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1A\n";
/// A chunk is its length, its type, its data and a checksum.
constexpr std::size_t WORD = 4;
constexpr std::size_t CHUNK_OVERHEAD = 3 * WORD;
/// Eight bits each of red, green, blue and alpha; the standard methods; not interlaced.
constexpr std::string_view PIXEL_FORMAT = "\x08\x06\0\0\0"sv;
// The sv suffix keeps the closing zero byte, which in a tEXt chunk parts the keyword from its
// text.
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
  for (std::size_t at = SIGNATURE.size(); at + CHUNK_OVERHEAD <= bytes.size();) {
    const std::size_t length = png_get_uint_32(reinterpret_cast<png_const_bytep>(bytes.data() + at));
    // The type and the data together; substr cuts them short where the bytes end before the stated
    // length.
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

// The length leaves out the four bytes of the type, but the checksum covers them: "IEND" alone
// gives length 0 and 12 bytes in all.
Bytes chunk(const Bytes& typeAndData) {
  return word(typeAndData.size() - WORD) + typeAndData +
         word(crc32_z(0, reinterpret_cast<const Bytef*>(typeAndData.data()), typeAndData.size()));
}

/// The rows, each byte given as its difference from the pixel to its left.
std::vector<Bytef> filteredRows(const Surface& pixels) {
  std::vector<Bytef> rows(pixels.pixelCount() * sizeof(Pixel) + static_cast<std::size_t>(pixels.height()));
  Bytef* next = rows.data();
  for (int y = 0; y < pixels.height(); ++y) {
    *next++ = PNG_FILTER_VALUE_SUB;
    Pixel left = 0;
    for (const Pixel pixel : std::span(pixels.row(y), pixels.row(y + 1))) {
      const Pixel straight = unpremultiplied(pixel);
      // Red, green, blue, alpha, as PIXEL_FORMAT promises. Differences wrap at 256: 4 after 250 is
      // stored as 10, and a reader's sum wraps back to 4.
      for (const int shift : {16, 8, 0, 24})
        *next++ = static_cast<Bytef>((straight >> shift) - (left >> shift));
      left = straight;
    }
  }
  return rows;
}

/// Looks for runs only, which is much faster than anything that libpng's simple writer can be asked for.
Bytes deflated(std::vector<Bytef> rows) {
  z_stream stream{.next_in = rows.data(), .avail_in = static_cast<uInt>(rows.size())};
  deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS, MAX_MEM_LEVEL, Z_RLE);
  // Frees zlib's state on the throw below as well.
  const std::unique_ptr<z_stream, int (*)(z_stream*)> started(&stream, deflateEnd);
  // With room for the worst case, a single call with Z_FINISH can take all the input.
  Bytes bytes(deflateBound(&stream, rows.size()), '\0');
  stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
  stream.avail_out = static_cast<uInt>(bytes.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
    throw Error("The picture cannot be compressed.");
  bytes.resize(stream.total_out);
  return bytes;
}

} // namespace

Decoded decodePng(std::string_view bytes) {
  PngImage png;
  png.check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
  // Must be read before the next line overwrites the format with the one wanted. An opaque picture
  // then skips premultiplying.
  const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  // Blue first in memory is 0xAARRGGBB in a little-endian Pixel.
  png.format = PNG_FORMAT_BGRA;
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;

  Surface pixels(static_cast<int>(png.width), static_cast<int>(png.height));
  png.check(png_image_finish_read(&png, nullptr, pixels.bytes(), 0, nullptr));
  if (hasAlpha)
    for (Pixel& pixel : std::span(pixels.row(0), pixels.pixelCount()))
      pixel = premultiplied(pixel);
  return {std::move(pixels), recordedDensity(bytes)};
}

std::int64_t pngPixelsOf(std::string_view bytes) {
  PngImage png;
  png.check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
  // Widened before multiplying, as two 32-bit sides can overflow 32 bits. No surface is made, so
  // its size limits do not apply.
  return std::int64_t{png.width} * png.height;
}

Bytes encodePng(const Surface& pixels, double density) {
  Bytes bytes =
      Bytes(SIGNATURE) + chunk("IHDR" + word(pixels.width()) + word(pixels.height()) + Bytes(PIXEL_FORMAT));
  if (density != 1)
    bytes += chunk(Bytes(DENSITY_TAG) + formatNumber(density));
  return bytes + chunk("IDAT" + deflated(filteredRows(pixels))) + chunk("IEND");
}

} // namespace rt
