#pragma once

#include "bake/picture/drawing.hpp"

namespace bake {

/// One thing that the game can make by name, and the recipes of its files.
struct Entry {
  enum class Kind { Picture, Clip, Button, Sound };

  /// The picture, clip or button that a drawing describes.
  static Entry fromDrawing(const Drawing& drawing);

  /// The place about the origin, in design pixels. Bakes the picture if only that can tell.
  Box measure(const Cache& cache) const;

  /// What file `index` of the entry `name` is called in a baked library.
  std::string fileName(const std::string& name, size_t index) const;

  Kind kind = Kind::Picture;
  std::vector<Recipe> files;
  /// None for a picture that has its origin at the top left and whatever size it comes out at.
  std::optional<Box> box;
  int hold = 1;
  int density = DENSITY;
};

} // namespace bake
