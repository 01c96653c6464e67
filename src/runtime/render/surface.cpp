/*
 * Provides whole-pixel rectangles, the memory behind surfaces, and the way back from premultiplied
 * colours. Small surfaces live on the heap and large ones in mappings, of which a few are kept for
 * reuse without a lock. The size alone decides between the two, both when memory is taken and when
 * it is given back, so each surface's deleter carries its size.
 */
#include "runtime/render/surface.hpp"

#include "runtime/core/error.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <sys/mman.h>

namespace rt {
namespace {

constexpr int LONGEST_SIDE = 16384;
constexpr std::int64_t MOST_PIXELS = 48'000'000;
/// More than a full-HD window, whose groups come and go with every frame and are better off on the heap.
constexpr std::size_t SMALLEST_MAPPING = std::size_t{9} << 20;
constexpr std::size_t PLANE_BYTES = 2048 * 1536 * sizeof(Pixel);
constexpr std::size_t SPARE_MAPPINGS = 3;
/// Far outside any window, yet small enough for sums and for Cairo's fixed point.
constexpr double FARTHEST = 1 << 22;
/// Keeps rounding errors from claiming one more row of pixels.
constexpr double SLACK = 1e-6;

int toPixel(double whole) {
  // Clamping leaves NaN as it is, and converting that to int is undefined, hence the test.
  return std::isnan(whole) ? 0 : static_cast<int>(std::clamp(whole, -FARTHEST, FARTHEST));
}

/// The memory of large surfaces. The heap would keep a freed plane's for good, and fresh pages cost the
/// system about as much as decoding a picture into them, so a few mappings are kept for the next planes.
class Mappings {
public:
  void* takeCleared(std::size_t size) {
    if (void* spare = size <= PLANE_BYTES ? takeSpare() : nullptr)
      return std::memset(spare, 0, size);
    void* memory = mmap(nullptr, lengthFor(size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
      return nullptr;
    madvise(memory, lengthFor(size), MADV_HUGEPAGE);
    return memory;
  }

  void giveBack(void* memory, std::size_t size) {
    for (auto& spare : _spares)
      if (void* none = nullptr; size <= PLANE_BYTES && spare.compare_exchange_strong(none, memory))
        return;
    munmap(memory, lengthFor(size));
  }

private:
  // Rounds smaller requests up to one common length, so that any spare fits any of them: 10 MiB
  // maps 12 MiB. Unmapping must use the same length as mapping.
  static std::size_t lengthFor(std::size_t size) { return std::max(size, PLANE_BYTES); }

  void* takeSpare() {
    for (auto& spare : _spares)
      if (void* memory = spare.exchange(nullptr))
        return memory;
    return nullptr;
  }

  std::array<std::atomic<void*>, SPARE_MAPPINGS> _spares{};
};

// Ready before any code runs, so even a surface made during static initialisation can use it.
constinit Mappings mappings;

void* allocateCleared(std::size_t size) {
  return size < SMALLEST_MAPPING ? std::calloc(size, 1) : mappings.takeCleared(size);
}

} // namespace

PixelRect PixelRect::around(const Rect& rect) {
  if (rect.isEmpty())
    return {};
  // The slack works inwards: a right edge at 10.0000001 still ends at pixel 10, not 11.
  return {toPixel(std::floor(rect.x + SLACK)), toPixel(std::floor(rect.y + SLACK)),
          toPixel(std::ceil(rect.right() - SLACK)), toPixel(std::ceil(rect.bottom() - SLACK))};
}

PixelRect PixelRect::nearest(const Rect& rect) {
  // Every edge snaps by itself, so rectangles that share an edge meet without gap or overlap. A
  // narrow one may become empty: 0.6 and 0.9 both snap to 1.
  const auto snap = [](double edge) { return toPixel(std::floor(edge + 0.5 + SLACK)); };
  return {snap(rect.x), snap(rect.y), snap(rect.right()), snap(rect.bottom())};
}

PixelRect PixelRect::intersected(const PixelRect& other) const {
  const PixelRect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                         std::min(bottom, other.bottom)};
  // All empty results become the same rectangle, so they compare equal.
  return common.isEmpty() ? PixelRect{} : common;
}

PixelRect PixelRect::united(const PixelRect& other) const {
  // An empty rectangle adds nothing; its corner would otherwise stretch the result towards 0, 0.
  if (isEmpty() || other.isEmpty())
    return isEmpty() ? other : *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

Surface::Surface(int width, int height) : _width(width), _height(height) {
  if (std::min(width, height) < 1 || std::max(width, height) > LONGEST_SIDE || rect().area() > MOST_PIXELS)
    throw Error(fmt::format("A picture cannot be {} x {} pixels.", width, height));
  const std::size_t size = pixelCount() * sizeof(Pixel);
  _pixels = {static_cast<Pixel*>(allocateCleared(size)), Free{size}};
  if (!_pixels)
    throw Error("There is no memory left for a picture.");
}

PixelRect Surface::largestLike(int width, int height) {
  const double wanted = static_cast<double>(std::max(width, 1)) * std::max(height, 1);
  // For 20000 x 10000 the area is the tightest limit, with a scale of about 0.49, which gives 9797
  // x 4898. Rounding down keeps within the limits, and no side falls below 1.
  const double scale = std::min({1.0, static_cast<double>(LONGEST_SIDE) / std::max({width, height, 1}),
                                 std::sqrt(static_cast<double>(MOST_PIXELS) / wanted)});
  const auto side = [&](int length) { return std::max(1, static_cast<int>(std::floor(length * scale))); };
  return {0, 0, side(width), side(height)};
}

void Surface::Free::operator()(Pixel* pixels) const {
  if (size < SMALLEST_MAPPING)
    std::free(pixels);
  else
    mappings.giveBack(pixels, size);
}

Surface Surface::copy() const {
  Surface result(_width, _height);
  std::copy_n(row(0), pixelCount(), result.row(0));
  return result;
}

std::uint32_t unpremultiplied(Pixel pixel) {
  const std::uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255)
    return pixel;
  const auto channel = [&](int shift) {
    // Rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap keeps a
    // channel larger than its alpha from spilling into the next one.
    return std::min(((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255U) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace rt
