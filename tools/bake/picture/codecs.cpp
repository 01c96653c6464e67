/*
 * Turns pictures in memory into file bytes and back, with colours premultiplied in memory but
 * straight in PNG and WebP files. encodeImage picks an encoder by extension; the PNG and WebP
 * encoders take their pixels from straightPixels, while the JPEG encoder takes them as they are.
 * loadImage runs a loader that leaves straight colours in the Image and then premultiplies them,
 * so a loader's own result is not yet fit for Cairo. Both PNG readers go through OpenPng, which
 * frees libpng's state when it leaves scope.
 */
#include "bake/picture/codecs.hpp"

#include "bake/base/error.hpp"

#include <cstdio>
#include <fmt/core.h>
#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>
#include <zlib.h>

namespace bake {
namespace {

constexpr int QUALITY = 90;

/// From 0 to 6. Higher methods take several times as long to save a few per cent.
constexpr int WEBP_METHOD = 2;

/// The signature and the header chunk.
constexpr size_t PNG_HEADER_SIZE = 33;

/// The pixels as files hold them, their colours not multiplied by alpha.
std::vector<Pixel> straightPixels(const Image& image) {
  std::vector<Pixel> pixels(image.pixels().begin(), image.pixels().end());
  // An alpha of 0 would divide by zero, and 255 changes nothing. At alpha 128 a stored 64 becomes
  // (64 * 255 + 64) / 128 = 128. The cap at 255 keeps a channel larger than its alpha from
  // wrapping round in a byte.
  for (Pixel& pixel : pixels)
    if (pixel.alpha != 0 && pixel.alpha != 255)
      for (uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue})
        *channel = uint8_t(std::min(255, (*channel * 255 + pixel.alpha / 2) / pixel.alpha));
  return pixels;
}

void premultiply(Image& image) {
  // Rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. straightPixels
  // turns that 100 into 199, so a round trip can shift a channel by one.
  for (Pixel& pixel : image.pixels())
    if (pixel.alpha != 255)
      for (uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue})
        *channel = uint8_t((*channel * pixel.alpha + 127) / 255);
}

std::string bigEndian(unsigned long value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
  // The checksum covers the type and the data but not the length, as PNG requires.
  const std::string body = type + data;
  return bigEndian(data.size()) + body +
         bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

std::string encodePng(const Image& image, double density) {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = png_uint_32(image.width()),
                .height = png_uint_32(image.height()),
                .format = PNG_FORMAT_BGRA};
  // An upper bound, so a single write is enough; the call then sets size to the bytes really used,
  // and the rest is cut off.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, straightPixels(image).data(), 0, nullptr))
    throw std::runtime_error(png.message);
  bytes.resize(size);
  // The header chunk must stay first, so the text goes in right behind it: 8 bytes of signature
  // and 25 of header make 33. A zero byte parts the keyword from its value.
  return bytes.insert(PNG_HEADER_SIZE, pngChunk("tEXt", fmt::format("density{}{}", '\0', density)));
}

std::string encodeWebp(const Image& image) {
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, QUALITY) || !WebPPictureInit(&picture))
    throw std::runtime_error("the WebP library does not match its headers");
  config.method = WEBP_METHOD;
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.width = image.width();
  picture.height = image.height();
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  // A failed import skips the encoder. The outcome is kept in a flag so that the picture and the
  // writer are freed before anything is thrown.
  const bool encoded =
      WebPPictureImportBGRA(&picture, reinterpret_cast<const uint8_t*>(straightPixels(image).data()),
                            image.width() * int(sizeof(Pixel))) &&
      WebPEncode(&config, &picture);
  std::string bytes(writer.mem, writer.mem + writer.size);
  WebPPictureFree(&picture);
  WebPMemoryWriterClear(&writer);
  if (!encoded)
    throw std::runtime_error("cannot be encoded as WebP");
  return bytes;
}

/// What is transparent comes out black.
std::string encodeJpeg(const Image& image, double density) {
  jpeg_error_mgr errors;
  // The error handler has to be in place before the compressor is created, because creation can
  // already report through it.
  jpeg_compress_struct jpeg{.err = jpeg_std_error(&errors)};
  jpeg_create_compress(&jpeg);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = image.width();
  jpeg.image_height = image.height();
  jpeg.input_components = sizeof(Pixel);
  // The fourth byte is ignored, so premultiplied colours are stored as if painted over black.
  jpeg.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, QUALITY, TRUE);
  jpeg_start_compress(&jpeg, TRUE);
  const std::string comment = fmt::format("density={}", density);
  // A marker has to come after the start of compression and before the first row.
  jpeg_write_marker(&jpeg, JPEG_COM, reinterpret_cast<const JOCTET*>(comment.data()), comment.size());
  for (auto row = image.pixels().begin(); row != image.pixels().end(); row += image.width()) {
    auto* samples = reinterpret_cast<JSAMPLE*>(const_cast<Pixel*>(&*row));
    jpeg_write_scanlines(&jpeg, &samples, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // The library allocates this buffer with malloc and leaves it to the caller. The owner frees it
  // once the string is copied, even if the copy throws.
  const std::unique_ptr<unsigned char, void (*)(void*)> owner(buffer, std::free);
  return {buffer, buffer + size};
}

/// A PNG file whose header has been read.
struct OpenPng {
  explicit OpenPng(const fs::path& file) {
    if (!png_image_begin_read_from_file(&png, file.c_str()))
      throw Error(file, png.message);
  }
  // A copy would free the same libpng state twice.
  OpenPng(const OpenPng&) = delete;
  ~OpenPng() { png_image_free(&png); }

  png_image png{.version = PNG_IMAGE_VERSION};
};

Image loadPng(const fs::path& file) {
  OpenPng open(file);
  // Set before the pixels are read, so that libpng converts grey, palette and opaque files to
  // Pixel's byte order.
  open.png.format = PNG_FORMAT_BGRA;
  Image image(int(open.png.width), int(open.png.height));
  if (!png_image_finish_read(&open.png, nullptr, image.pixels().data(), 0, nullptr))
    throw Error(file, open.png.message);
  return image;
}

Image loadWebp(const fs::path& file) {
  const std::string bytes = readFile(file);
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  int width = 0, height = 0;
  // The header gives the size first, so the pixels can be decoded straight into the Image without
  // a second buffer.
  if (!WebPGetInfo(data, bytes.size(), &width, &height))
    throw Error(file, "is not a WebP picture");
  Image image(width, height);
  if (!WebPDecodeBGRAInto(data, bytes.size(), reinterpret_cast<uint8_t*>(image.pixels().data()),
                          image.pixels().size_bytes(), width * int(sizeof(Pixel))))
    throw Error(file, "is damaged");
  return image;
}

} // namespace

std::string encodeImage(const Image& image, std::string_view extension, double density) {
  // The comparison is exact, dot and case included, so ".PNG" ends in the exception below.
  if (extension == ".png")
    return encodePng(image, density);
  if (extension == ".webp")
    return encodeWebp(image);
  if (extension == ".jpg" || extension == ".jpeg")
    return encodeJpeg(image, density);
  throw std::runtime_error(fmt::format("no kind of picture ends in \"{}\"", extension));
}

Image loadImage(const fs::path& file) {
  Image image = file.extension() == ".webp" ? loadWebp(file) : loadPng(file);
  premultiply(image);
  return image;
}

Box measurePng(const fs::path& file) {
  const OpenPng open(file);
  return {0, 0, double(open.png.width), double(open.png.height)};
}

} // namespace bake
