#pragma once

#include "bake/base/geometry.hpp"

#include <cairo.h>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace bake {

/// Red, green and blue, each from 0 to 1.
struct Colour {
  double red = 0, green = 0, blue = 0;

  /// Reads "#rrggbb" or "#rgb".
  static Colour parse(std::string_view text);
};

/// Cairo's pixel on a little-endian machine: the colours are multiplied by alpha.
struct Pixel {
  uint8_t blue = 0, green = 0, red = 0, alpha = 0;
};

/// Pixels in memory, transparent at first.
class Image final {
public:
  Image(int width, int height);

  int width() const { return _width; }
  int height() const { return _height; }
  Box bounds() const { return {0, 0, double(_width), double(_height)}; }
  std::span<Pixel> pixels() { return _pixels; }
  std::span<const Pixel> pixels() const { return _pixels; }

  /// Transparent outside the image.
  Pixel at(int x, int y) const {
    return x < 0 || y < 0 || x >= _width || y >= _height ? Pixel() : _pixels[size_t(y) * _width + x];
  }

  /// The box of the pixels whose alpha is at least `threshold`; empty if there are none.
  Box ink(int threshold) const;

  /// The part under `box`, whose sides must be whole numbers.
  Image cropped(const Box& box) const;

  /// The outline in one colour, blurred by `spread` pixels, its alpha multiplied by `strength`.
  Image halo(Colour colour, double spread, double strength) const;

  /// Moves every colour the fraction `amount` of the way to `target`.
  void fade(Colour target, double amount);

  void invert();

private:
  int _width, _height;
  std::vector<Pixel> _pixels;
};

/// A Cairo context on an image, which must outlive it.
class Painter final {
public:
  explicit Painter(Image& target);

  operator cairo_t*() const { return _context.get(); }

  /// Paints `image`, stretched over `box`.
  void draw(const Image& image, const Box& box, double opacity = 1);
  void fill(const Box& box, Colour colour, double opacity = 1);
  void outline(const Box& box, Colour colour, double lineWidth);

  /// White text with a dark edge, legible on anything; `start` is the left end of its baseline.
  void label(std::string_view text, Point start, double size);

private:
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
};

} // namespace bake
