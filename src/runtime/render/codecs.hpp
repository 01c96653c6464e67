#pragma once

#include "runtime/core/strings.hpp"
#include "runtime/render/surface.hpp"

namespace rt {

/// The content of a picture file.
struct Decoded {
  Surface pixels;
  double density = 1;
};

/// Reads PNG, JPEG or WebP. Throws on anything else, on damage, and on a size beyond reason.
Decoded decodePictureFile(std::string_view bytes);
/// How many pixels the file decodes to, read from its header alone; 0 for what is no picture or cannot be
/// decoded, since that fails before it takes any memory.
std::int64_t decodedPixelsOf(std::string_view bytes);

Decoded decodePng(std::string_view bytes);
Decoded decodeJpeg(std::string_view bytes);
/// Width times height, from the header; throws where `decodePng` or `decodeJpeg` would fail at the header.
std::int64_t pngPixelsOf(std::string_view bytes);
std::int64_t jpegPixelsOf(std::string_view bytes);
/// The density that a file records as text; 1 when that is no sensible number.
double parseDensity(std::string_view text);

Bytes encodePng(const Surface& pixels, double density);
/// What is transparent comes out black.
Bytes encodeJpeg(const Surface& pixels, double density, int quality);

} // namespace rt
