/*
 * Reads and writes JPEG pictures with libjpeg, and carries the density in a comment marker of the
 * file. The calls that process a picture run inside `Guard::run`, where an error jumps back and
 * becomes an exception. `Reader` and `Writer` own the library's state and release it on either way
 * out. Objects with destructors, such as the surface and the comment text, are therefore made
 * outside those runs.
 */
#include "runtime/core/error.hpp"
#include "runtime/render/codecs.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

#include <jerror.h>

namespace rt {
namespace {

constexpr std::string_view DENSITY_TAG = "density=";
constexpr unsigned LONGEST_COMMENT = 64;
/// A tiny file can ask for thousands of scans, each a pass over the whole picture.
constexpr int MOST_SCANS = 100;

/// The library reports an error by a call that must not return; this turns it into an exception.
class Guard : public jpeg_error_mgr {
public:
  // The standard handlers go in first, since they would overwrite these two. A negative level is a
  // warning about corrupt data, after which the library would carry on with made-up pixels; here
  // it counts as an error, except for stray bytes between markers.
  Guard() {
    jpeg_std_error(this);
    error_exit = fail;
    emit_message = [](j_common_ptr codec, int level) {
      if (level < 0 && codec->err->msg_code != JWRN_EXTRANEOUS_DATA)
        fail(codec);
    };
  }

  /// `calls` is left by a jump, so it must hold nothing that has a destructor.
  template <class Calls>
  void run(const Calls& calls) {
    // Returns 0 when the jump target is set, and 1 when `fail` comes back to it. The target holds
    // only while `run` is active, so a call that may fail must be inside one.
    if (setjmp(_escape) != 0)
      throw Error("The JPEG picture is damaged.");
    calls();
  }

  [[noreturn]] static void fail(j_common_ptr codec) {
    std::longjmp(static_cast<Guard*>(codec->err)->_escape, 1);
  }

private:
  std::jmp_buf _escape;
};

// The rest of the base starts as zero, so destroying it is harmless even if creation failed.
struct Reader : jpeg_decompress_struct {
  Reader() : jpeg_decompress_struct{.err = &guard} {}
  ~Reader() { jpeg_destroy_decompress(this); }

  Guard guard;
  jpeg_progress_mgr scanLimit{.progress_monitor = [](j_common_ptr codec) {
    if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > MOST_SCANS)
      Guard::fail(codec);
  }};
};

// The library allocates the output but leaves freeing it to the caller. It stays null if nothing
// was written, which `free` accepts.
struct Writer : jpeg_compress_struct {
  Writer() : jpeg_compress_struct{.err = &guard} {}
  ~Writer() {
    jpeg_destroy_compress(this);
    std::free(output);
  }

  Guard guard;
  unsigned char* output = nullptr;
  unsigned long outputSize = 0;
};

// The first comment with the tag decides, so "density=2" hands "2" to the parser. Without one the
// density is 1.
double recordedDensity(const Reader& reader) {
  for (auto marker = reader.marker_list; marker; marker = marker->next) {
    const std::string_view comment(reinterpret_cast<const char*>(marker->data), marker->data_length);
    if (comment.starts_with(DENSITY_TAG))
      return parseDensity(comment.substr(DENSITY_TAG.size()));
  }
  return 1;
}

} // namespace

Decoded decodeJpeg(std::string_view bytes) {
  Reader reader;
  reader.guard.run([&] {
    jpeg_create_decompress(&reader);
    // Must follow creation, which clears the structure apart from its error handler.
    reader.progress = &reader.scanLimit;
    jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_save_markers(&reader, JPEG_COM, LONGEST_COMMENT);
    jpeg_read_header(&reader, TRUE);
  });

  Decoded decoded{Surface(static_cast<int>(reader.image_width), static_cast<int>(reader.image_height)),
                  recordedDensity(reader)};
  reader.guard.run([&] {
    // Reading the header picks a default color space, so this has to come after it and before
    // decompression starts. The library fills the alpha byte with 255.
    reader.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&reader);
    while (reader.output_scanline < reader.output_height) {
      JSAMPROW row = decoded.pixels.bytes(static_cast<int>(reader.output_scanline));
      jpeg_read_scanlines(&reader, &row, 1);
    }
  });
  return decoded;
}

std::int64_t jpegPixelsOf(std::string_view bytes) {
  Reader reader;
  reader.guard.run([&] {
    jpeg_create_decompress(&reader);
    jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reader, TRUE);
  });
  // Widened before multiplying: 50,000 by 50,000 is 2.5 billion, more than a signed 32-bit number
  // holds.
  return std::int64_t{reader.image_width} * reader.image_height;
}

Bytes encodeJpeg(const Surface& pixels, double density, int quality) {
  const std::string comment = std::string(DENSITY_TAG) + formatNumber(density);
  Writer writer;
  writer.guard.run([&] {
    jpeg_create_compress(&writer);
    jpeg_mem_dest(&writer, &writer.output, &writer.outputSize);
    writer.image_width = static_cast<JDIMENSION>(pixels.width());
    writer.image_height = static_cast<JDIMENSION>(pixels.height());
    writer.input_components = sizeof(Pixel);
    // The fourth byte is skipped, so alpha is lost. The defaults set next depend on this color
    // space.
    writer.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&writer);
    jpeg_set_quality(&writer, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&writer, TRUE);
    // A marker can only go between the start of compression and the first row.
    jpeg_write_marker(&writer, JPEG_COM, reinterpret_cast<const JOCTET*>(comment.data()),
                      static_cast<unsigned>(comment.size()));
    for (int y = 0; y < pixels.height(); ++y) {
      auto* row = const_cast<JSAMPROW>(pixels.bytes(y));
      jpeg_write_scanlines(&writer, &row, 1);
    }
    jpeg_finish_compress(&writer);
  });
  return {reinterpret_cast<const char*>(writer.output), writer.outputSize};
}

} // namespace rt
