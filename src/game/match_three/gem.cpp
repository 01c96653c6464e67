/*
 * Turns pointer input into a single swipe event and plays the fall and fade of a gem. A press
 * swaps the gem's own listener for two on the stage, and the first movement beyond the threshold
 * sets the direction and raises GEM_MOVED. After that the gem stays deaf until addListener arms it
 * again. Falls and fades change the free marks of the cells at once, while the pictures follow
 * later.
 */
#include "game/match_three/gem.hpp"

#include "game/flow/constants.hpp"
#include "game/flow/custom_events.hpp"
#include "game/match_three/match_three_data_manager.hpp"
#include "game/match_three/place.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/tween/tween.hpp"

#include <cmath>

namespace game {
namespace {

/// A swipe is any movement beyond this many pixels.
constexpr double SWIPE_THRESHOLD = 5;
constexpr double FALL_DELAY = 0.05;
constexpr double FADE_SECONDS = 0.7;
constexpr double FADED_ALPHA = 0.1;
constexpr double FADED_SCALE = 1.6;

Direction directionOf(rt::Point movement) {
  // Equal parts count as vertical, so a movement of (6, -6) is Up.
  if (std::abs(movement.x) > std::abs(movement.y))
    return movement.x > 0 ? Direction::Right : Direction::Left;
  return movement.y > 0 ? Direction::Down : Direction::Up;
}

} // namespace

GridObject::GridObject(Place& place) : _currentPlace(&place) {}

Place& GridObject::currentPlace() const {
  return *_currentPlace;
}

void GridObject::setCurrentPlace(Place& place) {
  _currentPlace = &place;
}

BaseGem::BaseGem(Place& place) : GridObject(place) {
  generateRandomGem();
}

void BaseGem::reallyDestroy() {
  if (_specialDeco)
    _specialDeco->destroy();
  GridObject::destroy();
}

void BaseGem::generateRandomGem() {
  setKind(MatchThreeDataManager::instance().getRandomGem());
}

void BaseGem::setKind(const GraphRecord& kind) {
  setType(kind.type);
  _texture->setPicture(kind.graph);
  // The picture is centred on the gem's origin at whole pixels: a width of 75 gives an x of -38.
  _texture->setPosition(std::floor(-_texture->width() / 2), std::floor(-_texture->height() / 2));
}

void BaseGem::addListener() {
  // Gems are armed repeatedly, on landing and again when the board unlocks, so the old listener
  // goes first and a press is not handled twice.
  removeListener();
  _direction = Direction::None;
  _input = {listen(this, rt::PointerEvent::DOWN, &BaseGem::onPress)};
}

void BaseGem::removeListener() {
  for (rt::Task& listener : std::exchange(_input, {}))
    listener.cancel();
}

void BaseGem::onPress(rt::PointerEvent& event) {
  removeListener();
  _oldMousePos = event.stagePosition;
  // On the stage, because a fast swipe has left the gem by its first movement.
  _input = {listen(rt::mainStage(), rt::PointerEvent::MOVE, &BaseGem::onMove),
            listen(rt::mainStage(), rt::PointerEvent::UP, &BaseGem::onRelease)};
}

void BaseGem::onMove(rt::PointerEvent& event) {
  takeSwipe(event.stagePosition);
}

void BaseGem::onRelease(rt::PointerEvent& event) {
  // A press that ends without a swipe would otherwise leave the gem deaf.
  if (!takeSwipe(event.stagePosition))
    addListener();
}

bool BaseGem::takeSwipe(rt::Point pointer) {
  const rt::Point movement = pointer - _oldMousePos;
  // The distance must exceed the threshold: a movement of (3, 4) is exactly 5 long and is no swipe
  // yet.
  if (std::hypot(movement.x, movement.y) <= SWIPE_THRESHOLD)
    return false;
  // Listeners and direction are settled before the event goes out, because the board reads the
  // direction in its handler and may arm the gem again there.
  removeListener();
  _direction = directionOf(movement);
  dispatch(CustomEvents(CustomEvents::GEM_MOVED));
  return true;
}

void BaseGem::setSpecialType(SpecialType type) {
  // The new type is stored even when the method returns here. An unchanged type keeps its
  // decoration, and None leaves the old one in place.
  if (std::exchange(_specialType, type) == type || type == SpecialType::None)
    return;
  if (_specialDeco)
    _specialDeco->destroy();
  _specialDeco = type == SpecialType::Arrow ? add<ArrowBomb>() : add<DoubleArrowBomb>();
}

void BaseGem::setPasiveType(PassiveType type) {
  _pasiveType = type;
  if (_passiveMark)
    _passiveMark->destroy();
  _passiveMark = type == PassiveType::Time ? add<rt::Bitmap>(rt::library().picture("star")) : nullptr;
}

rt::Tween& Gem::fallTo(rt::Point position) {
  return tween(this, Constants::DROP_TIME).position(position).delay(FALL_DELAY).ease(rt::Ease::BounceOut);
}

void Gem::dropGem(Place& targetPlace) {
  removeListener();
  // The marks change before the fall, so that the cells above count their gaps correctly in the
  // same step. The target receives the gem itself only on landing.
  currentPlace().setFree(true);
  targetPlace.setFree(false);
  // The gem's position is relative to the cell that shows it, so the way to fall is the difference
  // between the two cells.
  fallTo(targetPlace.position() - currentPlace().position()).then([this, target = rt::Weak(&targetPlace)] {
    target->setGem(rt::ref(this));
    addListener();
    rt::Tween::killTweensOf(this);
  });
}

void Gem::toDestroy() {
  tween(this, FADE_SECONDS).alpha(FADED_ALPHA).scale(FADED_SCALE).then(this, &Gem::reallyDestroy);
  removeListener();
  // It outlasts the step, and must not take the presses meant for the gems beneath it.
  setInteractive(false);
  // The cell is freed now and not after the fade, since the board drops the gems above it in this
  // same step.
  currentPlace().setFree(true);
}

} // namespace game
