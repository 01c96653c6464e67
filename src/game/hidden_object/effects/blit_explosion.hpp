#pragma once

#include "game/hidden_object/effects/particle_effect.hpp"
#include "game/hidden_object/effects/tiles.hpp"
#include "runtime/display/bitmap.hpp"

namespace game {

/// The tile burst drawn into a single picture, which fades as a whole. Once it has faded it announces
/// its end on every step, until it is taken off the display.
class BlitExplosion final : public ParticleEffect {
public:
  /// It fades at a fixed pace, whatever `fadeRate` says.
  explicit BlitExplosion(rt::Ref<rt::Picture> picture, int tileSize = 10, double fadeRate = 0.01);

private:
  void step() override;

  rt::Ref<rt::Picture> _source;
  std::vector<Tile> _tiles;
  rt::Ref<rt::Bitmap> _canvas;
  int _steps = 0;
};

} // namespace game
