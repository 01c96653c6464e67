#include "runtime/render/blur.hpp"

#include "runtime/render/workers.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace rt {
namespace {

/// The sum of a box of bytes has to fit in 16 bits.
constexpr double WIDEST_BOX = 255;
constexpr int MOST_PASSES = 4;
/// A box that is hardly wider than a pixel changes nothing.
constexpr double NARROWEST_BOX = 1.01;
constexpr int ONE = 1 << 16;

/// Lines are blurred side by side, this many bytes of them at a time, which suits the processor's vectors.
constexpr int LANES = 64;
using Step = std::array<std::uint8_t, LANES>;

/// `radius` values on either side count in full, and the next one in part.
struct Kernel {
  explicit Kernel(double box)
      : radius(static_cast<int>((box - 1) / 2)), inner(static_cast<std::uint16_t>(ONE / box)),
        edge(static_cast<std::uint16_t>((ONE - inner * (2 * radius + 1)) / 2)) {}

  int radius;
  std::uint16_t inner;
  std::uint16_t edge;
};

/// `from` has at least radius + 1 empty steps before and after it.
void blurSteps(const Step* __restrict from, Step* __restrict to, int count, Kernel kernel) {
  std::array<std::uint16_t, LANES> sums{};
  for (int i = 0; i < kernel.radius; ++i)
    for (int lane = 0; lane < LANES; ++lane)
      sums[lane] += from[i][lane];

  for (int i = 0; i < count; ++i) {
    const Step& before = from[i - kernel.radius - 1];
    const Step& last = from[i + kernel.radius];
    const Step& after = from[i + kernel.radius + 1];
    for (int lane = 0; lane < LANES; ++lane) {
      sums[lane] += last[lane] - before[lane];
      const auto edges = static_cast<std::uint16_t>(before[lane] + after[lane]);
      to[i][lane] =
          (std::uint32_t{sums[lane]} * kernel.inner + std::uint32_t{edges} * kernel.edge + ONE / 2) >> 16;
    }
  }
}

/// The rows or the columns of a plane.
template <class Value>
struct Lines {
  static constexpr int PER_BUNDLE = LANES / sizeof(Value);

  /// Calls `copy` with each value of a bundle of lines and its place among the steps.
  template <class Copy>
  void pair(int bundle, Step* steps, Copy copy) const {
    Value* start = values + std::ptrdiff_t{bundle} * PER_BUNDLE * lineStride;
    const int lines = std::min(PER_BUNDLE, count - bundle * PER_BUNDLE);
    for (int i = 0; i < length; ++i) {
      Value* at = start + std::ptrdiff_t{i} * stepStride;
      if (lineStride == 1)
        copy(at, steps[i].data(), lines * sizeof(Value));
      else
        for (int line = 0; line < lines; ++line)
          copy(at + line * lineStride, steps[i].data() + line * sizeof(Value), sizeof(Value));
    }
  }

  Value* values;
  int count;
  int length;
  int lineStride;
  int stepStride;
};

template <class Value>
void blurLines(const Lines<Value> lines, double box, int passes) {
  if (box < NARROWEST_BOX)
    return;
  const Kernel kernel(box);
  const int margin = kernel.radius + 1;
  const int bundles = (lines.count + lines.PER_BUNDLE - 1) / lines.PER_BUNDLE;
  shareOut(bundles, std::int64_t{lines.count} * lines.length * passes, [&](int begin, int end) {
    std::vector<Step> from(lines.length + 2 * margin);
    std::vector<Step> to(from.size());
    for (int bundle = begin; bundle < end; ++bundle) {
      lines.pair(bundle, &from[margin],
                 [](Value* value, auto* step, auto size) { std::memcpy(step, value, size); });
      for (int pass = 0; pass < passes; ++pass) {
        blurSteps(&from[margin], &to[margin], lines.length, kernel);
        from.swap(to);
      }
      lines.pair(bundle, &from[margin],
                 [](Value* value, auto* step, auto size) { std::memcpy(value, step, size); });
    }
  });
}

template <class Value>
void blurPlane(const BoxBlur& blur, Value* values, int columns, int rows) {
  blurLines<Value>({values, rows, columns, columns, 1}, blur.width, blur.passes);
  blurLines<Value>({values, columns, rows, 1, columns}, blur.height, blur.passes);
}

double limited(double box) {
  return box > 1 ? std::min(box, WIDEST_BOX) : 1;
}

int reach(double box, int passes) {
  return box < NARROWEST_BOX ? 0 : (Kernel(box).radius + 1) * passes;
}

} // namespace

BoxBlur::BoxBlur(double width, double height, int passes)
    : width(limited(width)), height(limited(height)), passes(std::clamp(passes, 0, MOST_PASSES)) {}

int BoxBlur::reachX() const {
  return reach(width, passes);
}

int BoxBlur::reachY() const {
  return reach(height, passes);
}

void BoxBlur::apply(std::uint8_t* values, int columns, int rows) const {
  blurPlane(*this, values, columns, rows);
}

void BoxBlur::apply(std::uint32_t* pixels, int columns, int rows) const {
  blurPlane(*this, pixels, columns, rows);
}

} // namespace rt
