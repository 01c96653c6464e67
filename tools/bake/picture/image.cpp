/*
 * Holds premultiplied pixels, works on them directly and lets Cairo paint on them. Surfaces borrow
 * an Image's memory instead of copying it, so what a Painter draws appears in the Image at once
 * and the Image must stay alive meanwhile. Effects such as halo, fade and invert must keep each
 * colour multiplied by its alpha, since Cairo reads the same bytes.
 */
#include "bake/picture/image.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <numeric>
#include <stdexcept>

namespace bake {
namespace {

// Cairo stores a pixel as one native 32-bit word with alpha in the top byte, which puts blue first
// in memory only on these machines.
static_assert(std::endian::native == std::endian::little, "Pixel is laid out for little-endian machines");

// Even 16000 by 16000 is 256,000,000 pixels, so the int indexes in blurAndTranspose cannot
// overflow.
constexpr int LONGEST_SIDE = 16000;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface surfaceOver(const Image& image) {
  // Cairo asks for writable memory even for a surface that it only reads.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(image.pixels().data()));
  // No pixels are copied: the surface must not be used after the image is gone. Destroying it
  // leaves the pixels alone.
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                              image.width() * int(sizeof(Pixel))),
          cairo_surface_destroy};
}

uint8_t toByte(double value) {
  // Adding a half before the cast rounds to the nearest: 99.6 gives 100. The clamp comes first
  // because casting a double outside the byte's range is undefined.
  return uint8_t(std::clamp(value + 0.5, 0.0, 255.0));
}

std::vector<double> gaussian(double deviation) {
  // Three deviations hold nearly the whole curve: a deviation of 2 gives a radius of 6 and 13
  // weights. Dividing by the sum keeps evenly filled areas as they were. The deviation must be
  // above zero, or the exponent divides by zero.
  const int radius = int(std::ceil(3 * deviation));
  std::vector<double> weights;
  for (int i = -radius; i <= radius; ++i)
    weights.push_back(std::exp(-i * i / (2 * deviation * deviation)));
  const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
  for (double& weight : weights)
    weight /= sum;
  return weights;
}

/// Blurs the rows and returns them as columns, so that a second call completes the blur.
std::vector<double> blurAndTranspose(const std::vector<double>& values, int width, int height,
                                     const std::vector<double>& weights) {
  const int radius = int(weights.size() / 2);
  std::vector<double> result(values.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      double sum = 0;
      // Values outside the row count as zero, so the blur fades towards the image's edge. With
      // radius 6 and x = 1 the sum starts at i = 0 with weight 5.
      for (int i = std::max(0, x - radius); i <= std::min(width - 1, x + radius); ++i)
        sum += values[y * width + i] * weights[i - x + radius];
      result[x * height + y] = sum;
    }
  return result;
}

} // namespace

Colour Colour::parse(std::string_view text) {
  unsigned value = 0;
  const char* end = text.data() + text.size();
  if ((text.size() != 4 && text.size() != 7) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, value, 16).ptr != end)
    throw std::runtime_error(fmt::format("\"{}\" is not a colour of the form #rrggbb", text));
  // Dividing by the largest digit value makes both forms reach 1: "#f80" gives 15/15, 8/15 and 0.
  const unsigned bits = text.size() == 4 ? 4 : 8, full = (1U << bits) - 1;
  const auto channel = [&](unsigned place) { return double(value >> (place * bits) & full) / full; };
  return {channel(2), channel(1), channel(0)};
}

Image::Image(int width, int height) : _width(width), _height(height) {
  if (width < 1 || height < 1 || width > LONGEST_SIDE || height > LONGEST_SIDE)
    throw std::runtime_error(fmt::format("a picture cannot be {} x {} pixels", width, height));
  _pixels.resize(size_t(width) * height);
}

Box Image::ink(int threshold) const {
  // Left and top start at the far edges and right at 0, which still stands at the end if no pixel
  // qualifies. Right and bottom lie one past the last pixel, so a single pixel at (3, 5) gives a
  // box at (3, 5) with sides of 1.
  int left = _width, top = _height, right = 0, bottom = 0;
  for (int y = 0; y < _height; ++y)
    for (int x = 0; x < _width; ++x)
      if (at(x, y).alpha >= threshold) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = y + 1;
      }
  return right ? Box{double(left), double(top), double(right - left), double(bottom - top)} : Box();
}

Image Image::cropped(const Box& box) const {
  Image part(int(box.width), int(box.height));
  auto pixel = part._pixels.begin();
  // at() returns transparent pixels beyond the edges, so the box may reach outside the image.
  for (int y = 0; y < part._height; ++y)
    for (int x = 0; x < part._width; ++x)
      *pixel++ = at(int(box.x) + x, int(box.y) + y);
  return part;
}

Image Image::halo(Colour colour, double spread, double strength) const {
  std::vector<double> alphas(_pixels.size());
  std::ranges::transform(_pixels, alphas.begin(), &Pixel::alpha);
  const auto weights = gaussian(spread);
  // The first pass returns the image on its side, so the second takes height and width swapped and
  // turns it upright again.
  alphas = blurAndTranspose(blurAndTranspose(alphas, _width, _height, weights), _height, _width, weights);
  Image result(_width, _height);
  std::ranges::transform(alphas, result._pixels.begin(), [&](double blurred) {
    // A strength above 1 makes the soft edge denser, capped at 255. The colour is multiplied by
    // this final alpha, not the original one.
    const uint8_t alpha = toByte(blurred * strength);
    return Pixel{toByte(colour.blue * alpha), toByte(colour.green * alpha), toByte(colour.red * alpha),
                 alpha};
  });
  return result;
}

void Image::fade(Colour target, double amount) {
  for (Pixel& pixel : _pixels) {
    // The target is multiplied by the pixel's alpha, so transparent pixels stay empty. At alpha
    // 128, a red of 100 moved 0.25 of the way to 0.5 heads for 64 and becomes 91.
    pixel.red = toByte(std::lerp(pixel.red, target.red * pixel.alpha, amount));
    pixel.green = toByte(std::lerp(pixel.green, target.green * pixel.alpha, amount));
    pixel.blue = toByte(std::lerp(pixel.blue, target.blue * pixel.alpha, amount));
  }
}

void Image::invert() {
  for (Pixel& pixel : _pixels)
    for (uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue})
      *channel = toByte(pixel.alpha - *channel);
}

// The context takes its own reference to the surface, so the temporary handle may be released
// here.
Painter::Painter(Image& target) : _context(cairo_create(surfaceOver(target).get()), cairo_destroy) {}

void Painter::draw(const Image& image, const Box& box, double opacity) {
  // Saving and restoring keeps the caller's transform, and also drops the source surface, which
  // points into the memory of `image`.
  cairo_save(*this);
  cairo_translate(*this, box.x, box.y);
  cairo_scale(*this, box.width / image.width(), box.height / image.height());
  cairo_set_source_surface(*this, surfaceOver(image).get(), 0, 0);
  cairo_paint_with_alpha(*this, opacity);
  cairo_restore(*this);
}

void Painter::fill(const Box& box, Colour colour, double opacity) {
  cairo_set_source_rgba(*this, colour.red, colour.green, colour.blue, opacity);
  cairo_rectangle(*this, box.x, box.y, box.width, box.height);
  cairo_fill(*this);
}

void Painter::outline(const Box& box, Colour colour, double lineWidth) {
  cairo_set_source_rgb(*this, colour.red, colour.green, colour.blue);
  cairo_set_line_width(*this, lineWidth);
  cairo_rectangle(*this, box.x, box.y, box.width, box.height);
  // The line is centred on the box's edge, so half its width falls outside.
  cairo_stroke(*this);
}

void Painter::label(std::string_view text, Point start, double size) {
  cairo_select_font_face(*this, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(*this, size);
  cairo_move_to(*this, start.x, start.y);
  cairo_text_path(*this, std::string(text).c_str());
  cairo_set_line_join(*this, CAIRO_LINE_JOIN_ROUND);
  // The stroke straddles the letters' edge and the white fill then covers its inner half: at size
  // 16 the line is 4 wide and 2 remain visible. The path must be preserved for that fill.
  cairo_set_line_width(*this, size / 4);
  cairo_set_source_rgba(*this, 0, 0, 0, 0.8);
  cairo_stroke_preserve(*this);
  cairo_set_source_rgb(*this, 1, 1, 1);
  cairo_fill(*this);
}

} // namespace bake
