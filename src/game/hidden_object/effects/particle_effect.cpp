/*
 * Runs a subclass's `step` on a timer, and clears timer and children alike when the effect
 * finishes, is destroyed or leaves the stage.
 */
#include "game/hidden_object/effects/particle_effect.hpp"

namespace game {

ParticleEffect::ParticleEffect() {
  setInteractive(false);
  listen(this, rt::Event::REMOVED_FROM_STAGE, &ParticleEffect::stop);
}

void ParticleEffect::destroy() {
  stop();
  Sprite::destroy();
}

void ParticleEffect::startStepping(double interval) {
  _stepping = every(interval, &ParticleEffect::step);
}

void ParticleEffect::finish() {
  // Stopping first means that no step follows the announcement.
  stop();
  dispatch(EXPLOSION_FINISHED);
}

void ParticleEffect::stop() {
  _stepping.cancel();
  removeChildren();
}

} // namespace game
