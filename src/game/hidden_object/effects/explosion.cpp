/*
 * Throws small squares out from one point, each at a constant speed, and ends them all together
 * after 20 steps, about a third of a second.
 */
#include "game/hidden_object/effects/explosion.hpp"

#include "game/hidden_object/effects/tiles.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/display/shape.hpp"

#include <array>

namespace game {
namespace {

constexpr double STEP_SECONDS = 0.016;
constexpr int LIFE_STEPS = 20;
constexpr double TOP_SPEED = 2.5;
constexpr rt::Rect SQUARE{-2, -2, 2, 2};
constexpr std::array<rt::Color, 5> COLORS{0xFFFF64, 0xFF6600, 0xFF9900, 0xFFCC00, 0xFF0000};

double randomSpeed() {
  // Spreads the draw over -2.5 to 2.5: 0.5 gives 0, and 0.75 gives 1.25.
  return (rt::random() * 2 - 1) * TOP_SPEED;
}

} // namespace

Explosion::Explosion(int numberOfParticles, double /*fadeRate*/) {
  for (int i = 0; i < numberOfParticles; ++i) {
    const auto square =
        add<rt::Shape>(SQUARE, COLORS[static_cast<std::size_t>(rt::random() * COLORS.size())]);
    square->setRotation(randomTurn());
    _particles.push_back({square, {randomSpeed(), randomSpeed()}});
  }
  // Without particles the timer never starts, so no end is announced either.
  if (!_particles.empty())
    startStepping(STEP_SECONDS);
}

void Explosion::step() {
  for (const auto& [view, velocity] : _particles)
    view->setPosition(view->position() + velocity);
  if (++_steps == LIFE_STEPS)
    finish();
}

} // namespace game
