#pragma once

#include "game/hidden_object/effects/particle_effect.hpp"

namespace game {

/// A short burst of small squares in the colours of fire.
class Explosion final : public ParticleEffect {
public:
  /// The squares stay opaque, whatever `fadeRate` says.
  explicit Explosion(int numberOfParticles = 100, double fadeRate = 0.01);

private:
  struct Particle {
    rt::Ref<rt::DisplayObject> view;
    rt::Point velocity;
  };

  void step() override;

  std::vector<Particle> _particles;
  int _steps = 0;
};

} // namespace game
