/*
 * Cuts a picture into tiles, gives each a bitmap of its own, and moves and fades them on each step
 * until none is left. A tile's motion and its view stay paired in `_shards`.
 */
#include "game/hidden_object/effects/bitmap_explosion.hpp"

#include "runtime/display/bitmap.hpp"

namespace game {
namespace {

constexpr double STEP_SECONDS = 0.02;

} // namespace

BitmapExplosion::BitmapExplosion(const rt::Picture& picture, int tileSize, int /*numberOfParticles*/,
                                 double /*fadeRate*/) {
  for (const Tile& tile : scatterTiles(picture, tileSize)) {
    const auto view = add<rt::Bitmap>(picture.region(tile.area));
    view->setPosition(tile.position);
    view->setRotation(tile.rotation);
    _shards.push_back({tile, view});
  }
  if (!_shards.empty())
    startStepping(STEP_SECONDS);
}

void BitmapExplosion::step() {
  for (auto& [tile, view] : _shards) {
    tile.fly();
    view->setPosition(tile.position);
    view->setAlpha(view->alpha() - tile.fadeRate);
    if (view->alpha() <= 0)
      removeChild(view);
  }
  // A view without a parent has just faded out. Erasing after the loop keeps the iteration above
  // valid.
  std::erase_if(_shards, [](const Shard& shard) { return !shard.view->parent(); });
  if (_shards.empty())
    finish();
}

} // namespace game
