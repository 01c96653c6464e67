#pragma once

#include "game/hidden_object/effects/particle_effect.hpp"
#include "game/hidden_object/effects/tiles.hpp"

namespace game {

/// A picture bursting into tiles that tumble away and fade one by one.
class BitmapExplosion final : public ParticleEffect {
public:
  explicit BitmapExplosion(const rt::Picture& picture, int tileSize = 10);

private:
  struct Shard {
    Tile tile;
    rt::Ref<rt::DisplayObject> view;
  };

  void step() override;

  std::vector<Shard> _shards;
};

} // namespace game
