/*
 * Times Cairo's painting and libwebp's decoding of a scene's art. For each scene a BareScene reads
 * the library index and the layout once, and keeps the planes' files still compressed for the
 * decoding tries, and decoded surfaces of planes and items for the repaint tries.
 * measureYardsticks sets up the allocator first, since the fresh and the warm decodings differ
 * only in the state of the heap. It then averages the scenes' results. Reading files and building
 * the scene lie outside the measured calls.
 */
#include "yardsticks.hpp"

#include "runtime/core/environment.hpp"
#include "runtime/core/value.hpp"
#include "runtime/core/xml.hpp"
#include "runtime/io/disk.hpp"

#include <cairo.h>
#include <fmt/core.h>
#include <malloc.h>
#include <webp/decode.h>

namespace bench {
namespace {

constexpr int WIDTH = 1024;
constexpr int HEIGHT = 600;
constexpr int REPAINTS = 31;
constexpr int DECODINGS = 3;
// This is 33,554,432 bytes. A 1024 x 600 surface takes about 2.4 million, so it comes from the
// heap and not from a mapping of its own, which would be returned to the system on every free.
constexpr int LARGEST_HEAP_BLOCK = 32 << 20;

using Pixels = std::shared_ptr<cairo_surface_t>;

// Takes ownership before looking at the status, so the throw also releases the surface. Cairo's
// constructors answer an error surface and not null, hence the status is what has to be tested.
Pixels checked(cairo_surface_t* surface) {
  const Pixels pixels(surface, cairo_surface_destroy);
  if (const cairo_status_t status = cairo_surface_status(surface))
    throw rt::Error(std::string("A picture cannot be had: ") + cairo_status_to_string(status));
  return pixels;
}

Pixels decodeWebp(const rt::Bytes& file) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(file.data());
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config) || WebPGetFeatures(data, file.size(), &config.input) != VP8_STATUS_OK)
    throw rt::Error("A picture is damaged.");
  const int height = config.input.height;
  const Pixels pixels = checked(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, config.input.width, height));
  const int stride = cairo_image_surface_get_stride(pixels.get());
  // ARGB32 is a premultiplied word in native byte order, which a little-endian machine stores as
  // B, G, R, A. The lower-case colour letters of this mode ask libwebp for premultiplied colours.
  config.output.colorspace = MODE_bgrA;
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {cairo_image_surface_get_data(pixels.get()), stride,
                          static_cast<std::size_t>(stride) * height};
  if (WebPDecode(data, file.size(), &config) != VP8_STATUS_OK)
    throw rt::Error("A picture is damaged.");
  // The pixels were written behind Cairo's back, so it must be told before it draws from them.
  cairo_surface_mark_dirty(pixels.get());
  return pixels;
}

/// A scene's planes and items, where its first layout puts them.
class BareScene {
public:
  explicit BareScene(int number) {
    const auto package = rt::Environment::findPackage();
    const auto index = rt::Value::fromJson(rt::readFile(package / "library" / "index.json"));
    const auto layout = rt::readFile(package / fmt::format("layouts/scenes/scene_{}_list_1.xml", number));
    for (const rt::Xml& asset : rt::Xml::parse(layout).children("asset")) {
      const std::string name = asset.attribute("name");
      const bool isPlane = name.starts_with("bg_");
      if (!isPlane && asset.attribute("type") != "it")
        continue;
      const auto file = package / "library" / index[name]["files"][0].toText();
      // A plane's file is kept compressed for decodePlanes, and below it also becomes a decoded
      // part for repaint.
      if (isPlane)
        _planeFiles.push_back(rt::readFile(file));
      // The scale is the reciprocal of the density: at density 2 it is 0.5, and a picture 800
      // pixels wide covers 400 units.
      _parts.push_back({file.extension() == ".webp"
                            ? decodeWebp(rt::readFile(file))
                            : checked(cairo_image_surface_create_from_png(file.c_str())),
                        asset.number("pX"), asset.number("pY"), 1 / index[name]["density"].toNumber()});
    }
  }

  // The surfaces live until the end of the pass, so no plane reuses the memory of the one before
  // it. Freeing them still belongs to the measured call.
  void decodePlanes() const {
    std::vector<Pixels> planes;
    for (const rt::Bytes& file : _planeFiles)
      planes.push_back(decodeWebp(file));
  }

  void repaint() const {
    cairo_t* context = cairo_create(_window.get());
    for (const auto& [pixels, x, y, scale] : _parts) {
      // All parts share one context, so without the reset each offset and scale would add to the
      // last. Translating before scaling keeps x and y in window units.
      cairo_identity_matrix(context);
      cairo_translate(context, x, y);
      cairo_scale(context, scale, scale);
      cairo_set_source_surface(context, pixels.get(), 0, 0);
      // The filter belongs to the source pattern, which the call above has just replaced, so it
      // must be set again for each part.
      cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
      cairo_paint(context);
    }
    cairo_destroy(context);
  }

private:
  struct Part {
    Pixels pixels;
    double x, y, scale;
  };

  std::vector<rt::Bytes> _planeFiles;
  std::vector<Part> _parts;
  Pixels _window = checked(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT));
};

// The attempts run back to back and inherit the heap the last one left. One that needs a fresh
// start has to make it itself.
Cost medianOf(int tries, const std::function<Cost()>& attempt) {
  Costs costs;
  while (std::ssize(costs) < tries)
    costs.push_back(attempt());
  return percentile(costs, 0.5);
}

} // namespace

Yardsticks measureYardsticks(int scenes) {
  // Fresh pages can cost more than the decoding, so the heap must give memory back only when it is told to.
  mallopt(M_MMAP_THRESHOLD, LARGEST_HEAP_BLOCK);
  mallopt(M_TRIM_THRESHOLD, -1);

  Costs repaints, decodings, warmDecodings;
  for (int number = 1; number <= scenes; ++number) {
    const BareScene scene(number);
    const auto decode = [&] { return costOf([&] { scene.decodePlanes(); }); };
    repaints.push_back(medianOf(REPAINTS, [&] { return costOf([&] { scene.repaint(); }); }));
    decodings.push_back(medianOf(DECODINGS, [&] {
      // Hands free pages back, so that the decoding has to fault them in again. It stands outside
      // costOf, so its own time is not counted.
      malloc_trim(0);
      return decode();
    }));
    // Must follow the tries directly: the last of them has freed its surfaces into a heap that no
    // longer trims itself, and this pass can reuse them.
    warmDecodings.push_back(decode());
  }
  return {mean(repaints), mean(decodings), mean(warmDecodings)};
}

} // namespace bench
