/*
 * Turns a drawing into the recipes of its files, and answers how large an entry is and what its
 * files are called. `fromDrawing` picks the kind, the image format and one recipe for each frame
 * or look. The position of a recipe in `files` carries meaning, since `fileName` derives the frame
 * number or the look from it.
 */
#include "bake/package/entry.hpp"

#include "bake/picture/codecs.hpp"

#include <array>
#include <cmath>
#include <fmt/core.h>

namespace bake {
namespace {

// `fromDrawing` adds a button's files in this order and `fileName` indexes by it, so both follow
// any change here.
constexpr std::array LOOKS{"up", "over", "down"};

/// In design pixels. Beyond this area, WebP's smaller files are worth its slight loss.
constexpr double LARGEST_PNG = 200 * 200;

} // namespace

Entry Entry::fromDrawing(const Drawing& drawing) {
  const int density = drawing.density();
  Box box = drawing.viewBox();
  // Sizes are rounded to whole output pixels: at density 2, a width of 10.3 becomes 21 pixels,
  // which is 10.5.
  box.width = std::round(box.width * density) / density;
  box.height = std::round(box.height * density) / density;
  // An area of exactly 200 by 200 is still a PNG; 200 by 201 is WebP.
  const std::string extension = box.width * box.height > LARGEST_PNG ? ".webp" : ".png";

  Entry entry{.box = box, .hold = drawing.hold(), .density = density};
  // Frames take precedence, so an animated drawing is a clip even if it is also a button.
  if (drawing.frames() > 0) {
    entry.kind = Kind::Clip;
    for (int frame = 0; frame < drawing.frames(); ++frame)
      entry.files.push_back(drawing.picture(extension, density, {.time = double(frame) / drawing.frames()}));
  } else if (drawing.isButton()) {
    entry.kind = Kind::Button;
    for (const char* look : LOOKS)
      entry.files.push_back(drawing.picture(extension, density, {.look = look}));
  } else {
    entry.files.push_back(drawing.picture(extension, density));
  }
  return entry;
}

Box Entry::measure(const Cache& cache) const {
  if (box)
    return *box;
  // The first file must be a PNG baked at the default density, as the entry's own `density` is not
  // consulted.
  const Box pixels = measurePng(cache.obtain(files.front()));
  return {0, 0, pixels.width / DENSITY, pixels.height / DENSITY};
}

// The third file of a clip "door" is "door.2.png", and the second of a button "play" is
// "play.over.png". `index` must be below the number of files.
std::string Entry::fileName(const std::string& name, size_t index) const {
  const std::string& extension = files[index].extension;
  if (kind == Kind::Clip)
    return fmt::format("{}.{}{}", name, index, extension);
  if (kind == Kind::Button)
    return fmt::format("{}.{}{}", name, LOOKS[index], extension);
  return name + extension;
}

} // namespace bake
