#pragma once

#include "game/hidden_object/effects/particle_effect.hpp"
#include "game/hidden_object/effects/tiles.hpp"

namespace game {

/// A picture bursting into tiles that tumble away and fade one by one.
class BitmapExplosion final : public ParticleEffect {
public:
  /// The picture and the tile size alone decide how many tiles there are, and each draws its own fade rate.
  explicit BitmapExplosion(const rt::Picture& picture, int tileSize = 10, int numberOfParticles = 100,
                           double fadeRate = 0.01);

private:
  struct Shard {
    Tile tile;
    rt::Ref<rt::DisplayObject> view;
  };

  void step() override;

  std::vector<Shard> _shards;
};

} // namespace game
