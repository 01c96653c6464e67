#pragma once

#include "runtime/platform/desktop/sdl.hpp"
#include "runtime/render/surface.hpp"

namespace rt {

class Stage;

/// Puts a stage's picture into a window.
class Presenter {
public:
  virtual ~Presenter() = default;

  /// Answers whether it drew, which it does only for a change or when the window has lost what it showed.
  virtual bool present(const Stage& stage, bool exposed) = 0;
};

std::unique_ptr<Presenter> createCairoPresenter(SDL_Window& window);
/// Throws when the window cannot be drawn on that way.
std::unique_ptr<Presenter> createGpuPresenter(SDL_Window& window);

/// Whether OpenGL is there and is not emulated on the processor.
bool hasRealGpu();

inline SDL_Rect toSdl(const PixelRect& rect) {
  return {rect.left, rect.top, rect.width(), rect.height()};
}

} // namespace rt
