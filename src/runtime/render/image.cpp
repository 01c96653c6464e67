/*
 * Surveys an image once, when it is constructed, and makes its smaller and mirrored copies on
 * demand. The survey sorts tiles by opacity and stores running counts, from which `opacityOf`
 * answers without looking at pixels again. `halved` links each image to the next smaller one, and
 * `reducedFor` follows that chain until the size suits.
 */
#include "runtime/render/image.hpp"

#include "runtime/render/workers.hpp"

#include <algorithm>

namespace rt {
namespace {

constexpr int TILE = 16;
/// Below this scale, blending the four nearest pixels leaves out so many others that edges turn ragged.
constexpr double SMALLEST_SMOOTH_SCALE = 0.42;

// Adds two channels at once, each in 16 bits. Four bytes and the rounding make at most 4 * 255 + 2
// = 1022, so no sum spills into its neighbour. Values 10, 10, 11, 11 give 42 + 2 = 44, and a
// quarter of that is 11.
Pixel average(Pixel a, Pixel b, Pixel c, Pixel d) {
  constexpr std::uint32_t PAIR = 0x00FF00FF;
  constexpr std::uint32_t ROUNDING = 0x00020002;
  const std::uint32_t low = (a & PAIR) + (b & PAIR) + (c & PAIR) + (d & PAIR) + ROUNDING;
  const std::uint32_t high = (a >> 8 & PAIR) + (b >> 8 & PAIR) + (c >> 8 & PAIR) + (d >> 8 & PAIR) + ROUNDING;
  return (low >> 2 & PAIR) | (high << 6 & ~PAIR);
}

void halveRow(const Pixel* upper, const Pixel* lower, int width, Pixel* result) {
  for (int x = 0; x < width / 2; ++x)
    result[x] = average(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
  if (width % 2 != 0)
    result[width / 2] = average(upper[width - 1], upper[width - 1], lower[width - 1], lower[width - 1]);
}

// Sizes round up, so 5 by 3 becomes 3 by 2, with the last column and row paired with themselves. A
// single pixel stays a single pixel, which is why `reducedFor` stops there.
Surface halve(const Surface& source) {
  Surface half((source.width() + 1) / 2, (source.height() + 1) / 2);
  shareOut(half.height(), half.rect().area(), [&](int begin, int end) {
    for (int y = begin; y < end; ++y)
      halveRow(source.row(2 * y), source.row(std::min(2 * y + 1, source.height() - 1)), source.width(),
               half.row(y));
  });
  return half;
}

// One pixel with alpha 254 clears a bit in `all`, and the tile is no longer opaque.
Opacity opacityOfTile(const Surface& surface, const PixelRect& tile) {
  Pixel any = 0;
  Pixel all = ~Pixel{0};
  for (int y = tile.top; y < tile.bottom; ++y) {
    const Pixel* row = surface.row(y);
    for (int x = tile.left; x < tile.right; ++x) {
      any |= row[x];
      all &= row[x];
    }
  }
  return any == 0 ? Opacity::Clear : all >> 24 == 0xFF ? Opacity::Opaque : Opacity::Mixed;
}

} // namespace

Image::Image(Surface pixels)
    : _pixels(std::move(pixels)), _columns((_pixels.width() + TILE - 1) / TILE),
      _rows((_pixels.height() + TILE - 1) / TILE),
      _tallies(static_cast<std::size_t>(_columns + 1) * (_rows + 1)) {
  survey();
}

// Counts the tiles touched by inclusion and exclusion over four corners. From 20 to 33 across, 20
// / 16 = 1 and 32 / 16 + 1 = 3, so columns 1 and 2 count. The clamps send an area outside to the
// nearest border tiles.
Opacity Image::opacityOf(const PixelRect& area) const {
  const int left = std::clamp(area.left / TILE, 0, _columns - 1);
  const int top = std::clamp(area.top / TILE, 0, _rows - 1);
  const int right = std::clamp((area.right - 1) / TILE, left, _columns - 1) + 1;
  const int bottom = std::clamp((area.bottom - 1) / TILE, top, _rows - 1) + 1;
  const auto count = [&](int Tally::*kind) {
    return tally(right, bottom).*kind - tally(left, bottom).*kind - tally(right, top).*kind +
           tally(left, top).*kind;
  };
  if (count(&Tally::inked) == 0)
    return Opacity::Clear;
  return count(&Tally::gapped) == 0 ? Opacity::Opaque : Opacity::Mixed;
}

const Ref<const Image>& Image::halved() const {
  std::call_once(_halving, [this] { _halved = std::make_shared<const Image>(halve(_pixels)); });
  return _halved;
}

const Ref<const Image>& Image::mirrored() const {
  std::call_once(_mirroring, [this] {
    Surface mirror(_pixels.width(), _pixels.height());
    // Takes the start of the next row as the end of this one, so rows must lie without padding
    // between them.
    for (int y = 0; y < mirror.height(); ++y)
      std::reverse_copy(_pixels.row(y), _pixels.row(y + 1), mirror.row(y));
    _mirrored = std::make_shared<const Image>(std::move(mirror));
  });
  return _mirrored;
}

// Each entry is the one above plus the count so far in this row, so rows must go from top to
// bottom. The first row and column of the table stay zero.
void Image::survey() {
  for (int row = 0; row < _rows; ++row) {
    Tally inRow;
    for (int column = 0; column < _columns; ++column) {
      const PixelRect tile = PixelRect{0, 0, TILE, TILE}.moved(column * TILE, row * TILE);
      const Opacity opacity = opacityOfTile(_pixels, tile.intersected(_pixels.rect()));
      inRow.inked += opacity != Opacity::Clear;
      inRow.gapped += opacity != Opacity::Opaque;
      const Tally& above = tally(column + 1, row);
      _tallies[(row + 1) * (_columns + 1) + column + 1] = {above.inked + inRow.inked,
                                                           above.gapped + inRow.gapped};
    }
  }
}

const Image::Tally& Image::tally(int column, int row) const {
  return _tallies[row * (_columns + 1) + column];
}

Ref<const Image> reducedFor(Ref<const Image> image, Size shown) {
  const auto isTooFine = [&](const Surface& pixels) {
    return pixels.pixelCount() > 1 && shown.width < SMALLEST_SMOOTH_SCALE * pixels.width() &&
           shown.height < SMALLEST_SMOOTH_SCALE * pixels.height();
  };
  // Shown at 200 by 200, an image of 1000 by 1000 goes to 500 and then 250, where 0.42 * 250 = 105
  // ends the loop. The smaller image gets a `Ref` of its own before the larger one, which owns it,
  // is let go.
  while (isTooFine(image->pixels()))
    image = Ref<const Image>(image->halved());
  return image;
}

} // namespace rt
