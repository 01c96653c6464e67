#pragma once

#include "runtime/core/geometry.hpp"

#include <cstdint>
#include <memory>

namespace rt {

/// Whole pixels, from `left` and `top` up to but not including `right` and `bottom`.
struct RT_API PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  /// The pixels that a rectangle touches, and those whose centres it holds.
  static PixelRect around(const Rect& rect);
  static PixelRect nearest(const Rect& rect);

  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool isEmpty() const { return right <= left || bottom <= top; }
  std::int64_t area() const { return isEmpty() ? 0 : std::int64_t{width()} * height(); }
  bool contains(const PixelRect& other) const {
    return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
  }

  PixelRect intersected(const PixelRect& other) const;
  PixelRect united(const PixelRect& other) const;
  PixelRect inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
  PixelRect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  Rect toRect() const { return {1.0 * left, 1.0 * top, 1.0 * width(), 1.0 * height()}; }

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// 0xAARRGGBB, the colours multiplied by the opacity.
using Pixel = std::uint32_t;

/// Rows of pixels without gaps, transparent to begin with.
class RT_API Surface {
public:
  Surface() = default;
  /// Throws for a size beyond reason.
  Surface(int width, int height);
  /// The largest size that a surface can have in the proportions of one of that size, which is that size
  /// where it can be.
  static PixelRect largestLike(int width, int height);

  Surface copy() const;

  int width() const { return _width; }
  int height() const { return _height; }
  PixelRect rect() const { return {0, 0, _width, _height}; }
  std::size_t pixelCount() const { return static_cast<std::size_t>(rect().area()); }
  int stride() const { return _width * static_cast<int>(sizeof(Pixel)); }

  Pixel* row(int y) { return _pixels.get() + std::ptrdiff_t{y} * _width; }
  const Pixel* row(int y) const { return _pixels.get() + std::ptrdiff_t{y} * _width; }
  /// The same memory, channel by channel.
  std::uint8_t* bytes(int y = 0) { return reinterpret_cast<std::uint8_t*>(row(y)); }
  const std::uint8_t* bytes(int y = 0) const { return reinterpret_cast<const std::uint8_t*>(row(y)); }

private:
  struct Free {
    std::size_t size;
    void operator()(Pixel* pixels) const;
  };

  int _width = 0;
  int _height = 0;
  std::unique_ptr<Pixel, Free> _pixels;
};

/// a x b / 255, rounded.
constexpr std::uint32_t scaleByte(std::uint32_t a, std::uint32_t b) {
  const std::uint32_t product = a * b + 128;
  return (product + (product >> 8)) >> 8;
}

/// All four channels x factor / 255, two at a time.
constexpr Pixel scalePixel(Pixel pixel, std::uint32_t factor) {
  constexpr std::uint32_t PAIR = 0x00FF00FF;
  const std::uint32_t low = (pixel & PAIR) * factor + 0x00800080;
  const std::uint32_t high = (pixel >> 8 & PAIR) * factor + 0x00800080;
  return ((low + (low >> 8 & PAIR)) >> 8 & PAIR) | ((high + (high >> 8 & PAIR)) & ~PAIR);
}

constexpr Pixel premultiplied(std::uint32_t straight) {
  return scalePixel(straight | 0xFF000000, straight >> 24);
}

std::uint32_t unpremultiplied(Pixel pixel);

} // namespace rt
