/*
 * Draws the game's random whole numbers and adds points to its score.
 */
#include "game/flow/constants.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/strings.hpp"

#include <cmath>

namespace game {

// With 1 and 3, a draw of 0.5 gives floor(0.5 * 3) + 1 = 2.
int Constants::getRandom(double min, double max) {
  return rt::toInt(std::floor(rt::random() * (max - min + 1)) + min);
}

void Constants::addScore(int points) {
  SCORE_POINTS = rt::toInt(static_cast<double>(SCORE_POINTS) + points);
}

} // namespace game
