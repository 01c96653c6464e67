/*
 * Sends out sparkles on a timer, each running two laps of a circle in three seconds and then
 * removing itself. `destroy` stops the timer, and the ring itself goes once no sparkle is left.
 */
#include "game/hidden_object/effects/ball.hpp"

#include "game/flow/constants.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/tween/tween.hpp"

namespace game {
namespace {

constexpr double SPARKLE_INTERVAL = 0.04;
constexpr double SPARKLE_SCALE = 0.5;
constexpr double PATH_SECONDS = 3;
constexpr double PATH_DEGREES = 720;

} // namespace

Ball::Ball(rt::Point centre, double radius, int /*num*/) : _centre(centre), _radius(radius) {
  setInteractive(false);
  listenOnce(this, rt::Event::ADDED_TO_STAGE,
             [this] { _sparkling = every(SPARKLE_INTERVAL, &Ball::addSparkle); });
}

void Ball::destroy() {
  _sparkling.cancel();
  leaveWhenEmpty();
}

void Ball::addSparkle() {
  const auto sparkle = addChild(rt::library().clip("blik"));
  sparkle->play();
  sparkle->setScale(SPARKLE_SCALE);
  sparkle->setPosition(_centre + rt::Point{_radius, 0});
  // Red and green are pushed to full, so the draw for blue alone places a sparkle between yellow
  // and white.
  const double blue = Constants::getRandom(0, 255);
  sparkle->setColorTransform({.redOffset = 255, .greenOffset = 255, .blueOffset = blue});
  tween(sparkle, PATH_SECONDS).circle(_centre, _radius, 0, PATH_DEGREES).then([this, sparkle] {
    sparkle->destroy();
    leaveWhenEmpty();
  });
}

void Ball::leaveWhenEmpty() {
  // The base method is called because this class's own `destroy` would come straight back here.
  if (children().empty() && !_sparkling.isActive())
    Sprite::destroy();
}

} // namespace game
