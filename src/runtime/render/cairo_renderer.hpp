#pragma once

#include "runtime/render/surface.hpp"

#include <vector>

namespace rt {

class Stage;

/// Draws a stage into memory, frame after frame, repainting only what has changed.
class RT_API CairoRenderer final {
public:
  /// One that waits for every picture draws each frame whole, as a snapshot must.
  explicit CairoRenderer(bool waitsForPictures = false);
  ~CairoRenderer();

  /// Brings `pixels` up to date for a window of that many pixels, and answers the areas it repainted.
  std::vector<PixelRect> render(const Stage& stage, int width, int height);
  /// The same at the stage's window size, one pixel to a point.
  std::vector<PixelRect> render(const Stage& stage);

  const Surface& pixels() const;

private:
  struct State;
  std::unique_ptr<State> _state;
};

} // namespace rt
