/*
 * Chooses a decoder by the first bytes of a file. PNG and JPEG are handed on, while WebP is
 * decoded here by libwebp, straight into the memory of the surface. The pixel count follows the
 * same choice but stops at the header.
 */
#include "runtime/render/codecs.hpp"

#include "runtime/core/error.hpp"

#include <bit>
#include <webp/decode.h>

namespace rt {
namespace {

static_assert(std::endian::native == std::endian::little,
              "The codecs take a pixel as blue, green, red, alpha.");

constexpr double LOWEST_DENSITY = 0.25;
constexpr double HIGHEST_DENSITY = 8;

const std::uint8_t* webpData(std::string_view bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

Decoded decodeWebp(std::string_view bytes) {
  const auto* data = webpData(bytes);
  WebPDecoderConfig config;
  // The features fill in the width and height, which the surface needs before anything is decoded.
  if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK)
    throw Error("The WebP picture is damaged.");

  Surface pixels(config.input.width, config.input.height);
  config.options.use_threads = 1;
  // This mode multiplies the colours by alpha while decoding.
  config.output.colorspace = MODE_bgrA;
  // The surface owns the output buffer, so libwebp has none to free and the surface has to outlive
  // the decoding.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {pixels.bytes(), pixels.stride(), pixels.pixelCount() * sizeof(Pixel)};
  if (const VP8StatusCode status = WebPDecode(data, bytes.size(), &config); status != VP8_STATUS_OK)
    throw Error(status == VP8_STATUS_OUT_OF_MEMORY ? "There is not enough memory for the WebP picture."
                                                   : "The WebP picture is damaged.");
  return {std::move(pixels)};
}

} // namespace

Decoded decodePictureFile(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG"))
    return decodePng(bytes);
  if (bytes.starts_with("\xFF\xD8"))
    return decodeJpeg(bytes);
  // Other formats, such as WAV, also begin with RIFF; those fail when the WebP header is read.
  if (bytes.starts_with("RIFF"))
    return decodeWebp(bytes);
  throw Error("The file is no PNG, JPEG or WebP picture.");
}

std::int64_t decodedPixelsOf(std::string_view bytes) {
  try {
    if (bytes.starts_with("\x89PNG"))
      return pngPixelsOf(bytes);
    if (bytes.starts_with("\xFF\xD8"))
      return jpegPixelsOf(bytes);
    WebPBitstreamFeatures features;
    if (bytes.starts_with("RIFF") &&
        WebPGetFeatures(webpData(bytes), bytes.size(), &features) == VP8_STATUS_OK)
      return std::int64_t{features.width} * features.height;
  } catch (const Error&) {
  }
  return 0;
}

double parseDensity(std::string_view text) {
  const double density = parseNumber(text).value_or(1);
  // A value out of range is replaced and not clamped: 10 gives 1, not 8. NaN fails both
  // comparisons and gives 1 as well.
  return density >= LOWEST_DENSITY && density <= HIGHEST_DENSITY ? density : 1;
}

} // namespace rt
