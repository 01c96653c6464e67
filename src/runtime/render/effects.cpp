/*
 * Changes the pixels of a surface in place by filters, colour transforms and masks. Each filter is
 * first prepared for the scale of the target; the prepared form then tells either how far the
 * result spreads or does the work on the pixels, so margin and drawing rest on the same numbers.
 * Nothing is drawn beyond the surface, so the room for a blur or shadow has to be there
 * beforehand. The work counts on rows that follow each other without gaps and on colours
 * premultiplied by alpha.
 */
#include "runtime/render/effects.hpp"

#include "runtime/render/blur.hpp"
#include "runtime/render/workers.hpp"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr double FARTHEST_SHADOW = 512;

/// Unlike `std::clamp`, this makes `low` of what is not a number.
template <class T>
T limit(T value, T low, T high) {
  // Both calls return their first argument when a comparison is false, as it is with NaN, so the
  // order of the arguments matters.
  return std::min(std::max(low, value), high);
}

template <class Change>
void changePixels(Surface& pixels, const Change& change) {
  // Several bands may run at once, so `change` must not alter anything they share.
  shareOut(pixels.height(), pixels.rect().area(), [&](int begin, int end) {
    std::transform(pixels.row(begin), pixels.row(end), pixels.row(begin), change);
  });
}

float channelOf(Pixel pixel, int shift) {
  return static_cast<float>(static_cast<int>(pixel >> shift & 0xFF));
}

Pixel toChannel(float value, float highest, int shift) {
  // Adding a half rounds to the nearest whole number, and the limit comes after it: 127.6 gives
  // 128, and 254.8 stays at 255.
  return static_cast<Pixel>(static_cast<int>(limit(value + 0.5F, 0.0F, highest))) << shift;
}

/// A glow or a drop shadow, in pixels of the target.
struct Shadow {
  // A glow is a drop shadow without distance or angle, so both take the same path from here on.
  Shadow(const GlowFilter& glow, double scale)
      : Shadow({0, 0, glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality}, scale) {}

  Shadow(const DropShadowFilter& filter, double scale)
      : filter(filter), blur(filter.blurX * scale, filter.blurY * scale, filter.quality),
        dx(offset(filter.distance * scale * std::cos(radians(filter.angle)))),
        dy(offset(filter.distance * scale * std::sin(radians(filter.angle)))) {}

  static int offset(double exact) {
    // Whole pixels let the shadow be moved by indexing alone, without sampling between pixels.
    return static_cast<int>(std::lround(limit(exact, -FARTHEST_SHADOW, FARTHEST_SHADOW)));
  }

  /// The shadow's pixel for each blurred opacity.
  std::array<Pixel, 256> shades() const {
    std::array<Pixel, 256> table;
    for (int opacity = 0; opacity < 256; ++opacity) {
      // Strength saturates before alpha is applied. With strength 2 and alpha 0.5, an opacity of
      // 100 gives 100, and one of 200 is cut to 255 and gives 128.
      const double shown = limit(opacity * filter.strength, 0.0, 255.0) * limit(filter.alpha, 0.0, 1.0);
      table[opacity] = scalePixel(filter.color | 0xFF000000, static_cast<std::uint32_t>(shown + 0.5));
    }
    return table;
  }

  DropShadowFilter filter;
  BoxBlur blur;
  int dx;
  int dy;
};

// Each kind of filter is first turned into what does its work.

Shadow prepare(const GlowFilter& filter, double scale) {
  return {filter, scale};
}

Shadow prepare(const DropShadowFilter& filter, double scale) {
  return {filter, scale};
}

BoxBlur prepare(const BlurFilter& filter, double scale) {
  return {filter.blurX * scale, filter.blurY * scale, filter.quality};
}

// A colour matrix does not depend on the scale. The result refers to the caller's filter, which
// has to outlive its use.
const ColorMatrixFilter& prepare(const ColorMatrixFilter& filter, double) {
  return filter;
}

PixelRect spread(const PixelRect& area, const Shadow& shadow) {
  // The area grows alike on both sides, though the shadow moves to one: a reach of 6 and a `dx` of
  // 4 add 10 on the left and on the right.
  return area.inflated(shadow.blur.reachX() + std::abs(shadow.dx),
                       shadow.blur.reachY() + std::abs(shadow.dy));
}

PixelRect spread(const PixelRect& area, const BoxBlur& blur) {
  return area.inflated(blur.reachX(), blur.reachY());
}

PixelRect spread(const PixelRect& area, const ColorMatrixFilter&) {
  return area;
}

void run(Surface& pixels, const Shadow& shadow) {
  // The opacities are blurred in a plane of their own, which leaves the picture itself sharp and
  // is not affected by the pixels written below.
  std::vector<std::uint8_t> opacities(pixels.pixelCount());
  std::transform(pixels.row(0), pixels.row(pixels.height()), opacities.begin(),
                 [](Pixel pixel) { return static_cast<std::uint8_t>(pixel >> 24); });
  shadow.blur.apply(opacities.data(), pixels.width(), pixels.height());

  const auto shades = shadow.shades();
  // Keeps the pixels whose source also lies on the surface. With a width of 100 and a `dx` of 4,
  // columns 4 to 99 read the opacities of columns 0 to 95.
  const PixelRect area = pixels.rect().moved(shadow.dx, shadow.dy).intersected(pixels.rect());
  shareOut(area.height(), area.area(), [&, area](int begin, int end) {
    // The gap is what a pixel's alpha lacks to 255. A pixel of alpha 200 takes the shade scaled by
    // 55, which lays the shadow beneath it; an opaque pixel stays as it is.
    for (int y = area.top + begin; y < area.top + end; ++y) {
      Pixel* row = pixels.row(y) + area.left;
      const std::uint8_t* cast = &opacities[(y - shadow.dy) * pixels.width() + area.left - shadow.dx];
      for (int x = 0; x < area.width(); ++x)
        if (const std::uint32_t gap = ~row[x] >> 24; gap != 0 && cast[x] != 0)
          row[x] += scalePixel(shades[cast[x]], gap);
    }
  });
}

void run(Surface& pixels, const BoxBlur& blur) {
  // All four channels are averaged alike. As the colours are premultiplied, transparent pixels add
  // no colour of their own.
  blur.apply(pixels.row(0), pixels.width(), pixels.height());
}

void run(Surface& pixels, const ColorMatrixFilter& filter) {
  std::array<float, 20> m;
  std::ranges::copy(filter.matrix, m.begin());
  changePixels(pixels, [m](Pixel pixel) {
    const float alpha = channelOf(pixel, 24);
    // Undoes the premultiplication: red 64 at alpha 128 becomes 127.5. The lower limit of 1 avoids
    // dividing by zero on a transparent pixel.
    const float straighten = 255 / std::max(alpha, 1.0F);
    // `row` is the index of the first of five values: factors for red, green, blue and alpha, and
    // a constant on the scale of 0 to 255.
    const auto mix = [&](int row) {
      const float colours =
          m[row] * channelOf(pixel, 16) + m[row + 1] * channelOf(pixel, 8) + m[row + 2] * channelOf(pixel, 0);
      return colours * straighten + m[row + 3] * alpha + m[row + 4];
    };
    // A transparent pixel has its alpha capped at 0, so the constant of the alpha row cannot fill
    // the empty surroundings of a picture.
    return premultiplied(toChannel(mix(15), alpha > 0 ? 255 : 0, 24) | toChannel(mix(0), 255, 16) |
                         toChannel(mix(5), 255, 8) | toChannel(mix(10), 255, 0));
  });
}

} // namespace

bool hasEffect(const Filter& filter) {
  if (const auto* glow = std::get_if<GlowFilter>(&filter))
    return glow->alpha > 0 && glow->strength > 0;
  if (const auto* shadow = std::get_if<DropShadowFilter>(&filter))
    return shadow->alpha > 0 && shadow->strength > 0;
  if (const auto* blur = std::get_if<BlurFilter>(&filter))
    return blur->blurX > 0 || blur->blurY > 0;
  // A colour matrix equal to the default one counts as having no effect.
  return filter != Filter(ColorMatrixFilter{});
}

PixelRect withFilterMargin(PixelRect area, const Filters& filters, double scale) {
  // Each filter spreads the area that the ones before it have already widened, so the margins add
  // up.
  for (const Filter& filter : filters)
    area = std::visit([&](const auto& kind) { return spread(area, prepare(kind, scale)); }, filter);
  return area;
}

void applyFilter(Surface& pixels, const Filter& filter, double scale) {
  std::visit([&](const auto& kind) { run(pixels, prepare(kind, scale)); }, filter);
}

void applyColorTransform(Surface& pixels, const ColorTransform& transform) {
  struct Channel {
    Channel(double multiplier, double offset, int shift)
        : multiplier(static_cast<float>(multiplier)), offset(static_cast<float>(offset / 255)), shift(shift) {
    }

    Pixel operator()(Pixel pixel, float alpha) const {
      // The offset is scaled by alpha to suit premultiplied colour, and alpha is the upper limit,
      // since no premultiplied channel may exceed it. At alpha 128, a channel of 64 with
      // multiplier 1 and offset 51 gives 64 + 0.2 * 128, rounded to 90.
      return toChannel(channelOf(pixel, shift) * multiplier + offset * alpha, alpha, shift);
    }

    float multiplier;
    float offset;
    int shift;
  };

  const Channel red(transform.redMultiplier, transform.redOffset, 16);
  const Channel green(transform.greenMultiplier, transform.greenOffset, 8);
  const Channel blue(transform.blueMultiplier, transform.blueOffset, 0);
  changePixels(pixels, [=](Pixel pixel) {
    const float alpha = channelOf(pixel, 24);
    // Alpha passes through unchanged; the transform acts on the three colours.
    return (pixel & 0xFF000000) | red(pixel, alpha) | green(pixel, alpha) | blue(pixel, alpha);
  });
}

void applyMask(Surface& pixels, const Surface& mask) {
  // Just the mask's alpha counts, not its colours. Both surfaces are read as one run of pixels, so
  // the mask needs the same width and at least as many rows.
  std::transform(pixels.row(0), pixels.row(pixels.height()), mask.row(0), pixels.row(0),
                 [](Pixel pixel, Pixel cover) { return scalePixel(pixel, cover >> 24); });
}

} // namespace rt
