/*
 * Holds one surface and the draw list last painted on it, and brings both forward a frame at a
 * time. The watcher turns the stage into a new list, the two lists are compared for damage, and
 * the compositor repaints the damaged cells. List and surface have to describe the same frame, or
 * the comparison would miss stale pixels.
 */
#include "runtime/render/cairo_renderer.hpp"

#include "runtime/display/stage.hpp"
#include "runtime/render/compositor.hpp"
#include "runtime/render/snapshot.hpp"
#include "runtime/render/stage_watcher.hpp"
#include "runtime/render/still_copies.hpp"

namespace rt {

struct CairoRenderer::State {
  explicit State(bool waitsForPictures) : watcher(waitsForPictures) {}

  StageWatcher watcher;
  StillCopies copies;
  DrawList shown;
  Surface pixels;
};

CairoRenderer::CairoRenderer(bool waitsForPictures) : _state(std::make_unique<State>(waitsForPictures)) {}

CairoRenderer::~CairoRenderer() = default;

std::vector<PixelRect> CairoRenderer::render(const Stage& stage, int width, int height) {
  auto& [watcher, copies, shown, pixels] = *_state;
  if (pixels.width() != width || pixels.height() != height) {
    pixels = Surface(width, height);
    // The new surface holds nothing of the former items, so forgetting them makes each item of the
    // next list count as damage.
    shown.clear();
  }
  auto items = watcher.look(stage, pixels.rect());
  if (!items)
    return {};

  const Cells damage = damageBetween(shown, *items, pixels.rect());
  // The old list is replaced after the comparison that still needs it.
  shown = *std::move(items);
  composite(copies.substitute(shown), pixels, damage);
  return damage.rectangles();
}

std::vector<PixelRect> CairoRenderer::render(const Stage& stage) {
  const PixelRect window = PixelRect::nearest({0, 0, stage.windowSize().width, stage.windowSize().height});
  return render(stage, window.width(), window.height());
}

const Surface& CairoRenderer::pixels() const {
  return _state->pixels;
}

Ref<Picture> snapshot(const Stage& stage) {
  CairoRenderer renderer(true);
  renderer.render(stage);
  return std::make_shared<Picture>(std::make_shared<Picture::Data>("", renderer.pixels().copy(), 1));
}

} // namespace rt
