/*
 * Moves all the tiles on each step and composes them afresh into one picture, shown by a single
 * bitmap. The sprite as a whole fades by the count of steps, not tile by tile.
 */
#include "game/hidden_object/effects/blit_explosion.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr double STEP_SECONDS = 0.016;
constexpr rt::Size CANVAS{500, 500};
constexpr rt::Point CANVAS_MIDDLE{CANVAS.width / 2, CANVAS.height / 2};
constexpr int OPAQUE_STEPS = 50;
constexpr double FADING_STEPS = 10;

} // namespace

BlitExplosion::BlitExplosion(rt::Ref<rt::Picture> picture, int tileSize, double /*fadeRate*/)
    : _source(std::move(picture)), _tiles(scatterTiles(*_source, tileSize)),
      _canvas(add<rt::Bitmap>(rt::Picture::compose(CANVAS))) {
  if (!_tiles.empty())
    startStepping(STEP_SECONDS);
}

void BlitExplosion::step() {
  std::vector<rt::Picture::Patch> patches;
  for (Tile& tile : _tiles) {
    tile.fly();
    patches.push_back({_source, tile.area, tile.position + CANVAS_MIDDLE});
  }
  _canvas->setPicture(rt::Picture::compose(CANVAS, patches));

  ++_steps;
  // Opacity stays full through step 50 and then drops by a tenth a step: step 55 gives 0.5, step
  // 60 gives 0.
  setAlpha(std::clamp(1 - (_steps - OPAQUE_STEPS) / FADING_STEPS, 0.0, 1.0));
  if (alpha() == 0)
    dispatch(EXPLOSION_FINISHED);
}

} // namespace game
