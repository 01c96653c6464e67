/*
 * Sends fish across a scene in a loop: a rest, a new path, a straight swim to its end, and the
 * next rest. A tap breaks off the swim for a short dart, after which swimToEnd covers what remains
 * in a shortened time. _start, _end and _swimTime carry the path between these steps, and _swim
 * tells whether a tap counts. Shoal holds the fish of a scene and destroys them together.
 */
#include "game/hidden_object/ambience/fish.hpp"

#include "game/flow/constants.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/tween/tween.hpp"

#include <cmath>

namespace game {
namespace {

/// What sets a fish that can be tapped apart from one that cannot.
struct Habit {
  double floorClearance;
  double shortestSwim;
};

constexpr Habit LIVELY{.floorClearance = 20, .shortestSwim = 8};
constexpr Habit ALOOF{.floorClearance = 250, .shortestSwim = 16};

constexpr double EARLY_START_CHANCE = 0.3;
constexpr double EARLY_START_SECONDS = 0.5;
constexpr double SHORTEST_REST = 8;
constexpr double LONGEST_REST = 15;
constexpr double LONGEST_SWIM = 34;

constexpr double HIGHEST_LANE = 100;
/// How far beyond the play area a swim begins and ends.
constexpr double MARGIN = 10;
constexpr double LEFT_START_MARGIN = 50;
constexpr double RIGHTWARD_CLEARANCE = 30;
constexpr double BACK_PLANE_SCALE = 0.5;
constexpr double SCALE_PER_PLANE = 0.25;

constexpr double DART_LENGTH = 250;
constexpr double DART_SWERVE = 50;
constexpr double DART_SECONDS = 1.2;
/// Counted into the length of the path, so that every dart hastens the rest of the swim.
constexpr double DART_HASTE = 300;

const Habit& habitOf(bool isClickable) {
  return isClickable ? LIVELY : ALOOF;
}

} // namespace

// About seven fish in ten rest first; the others set off after half a second.
Fish::Fish(BaseScene& scene, rt::Ref<rt::Clip> mc, bool isClickable, int plane, double swimTime)
    : _scene(&scene), _clip(addChild(std::move(mc))), _isClickable(isClickable), _plane(plane),
      _swimTime(swimTime) {
  _clip->setInteractive(false);
  setMouseEnabled(_isClickable);
  listen(this, rt::PointerEvent::CLICK, &Fish::dart);
  if (rt::random() > EARLY_START_CHANCE)
    rest();
  else
    after(EARLY_START_SECONDS, &Fish::startSwim);
}

void Fish::destroy() {
  _clip->destroy();
  Sprite::destroy();
}

void Fish::rest() {
  _clip->stop();
  after(Constants::getRandom(SHORTEST_REST, LONGEST_REST), &Fish::startSwim);
}

void Fish::startSwim() {
  choosePath();
  const int plane = _plane == ANY_PLANE ? Constants::getRandom(0, 2) : _plane;
  // Planes 0, 1 and 2 give scales of 0.5, 0.75 and 1. A swim to the left negates the x scale,
  // which mirrors the clip.
  const double scale = BACK_PLANE_SCALE + SCALE_PER_PLANE * plane;
  setScale(_end.x < _start.x ? -scale : scale, scale);
  _scene->plansArr().at(plane)->addChild(rt::ref(this));

  _swimTime = Constants::getRandom(habitOf(_isClickable).shortestSwim, LONGEST_SWIM);
  setPosition(_start);
  _clip->play();
  swimToEnd();
}

void Fish::choosePath() {
  const bool leftward = rt::random() < 0.5;
  // A lively fish keeps 20 plus its own height above the bottom, and 30 more when it swims right.
  const double lowestLane = Constants::SCENE_HEIGHT - habitOf(_isClickable).floorClearance - height() -
                            (leftward ? 0 : RIGHTWARD_CLEARANCE);
  const double lane = Constants::getRandom(HIGHEST_LANE, lowestLane);
  const rt::Point right{Constants::SCENE_WIDTH + width() + MARGIN, lane};
  const rt::Point left{-width() - (leftward ? MARGIN : LEFT_START_MARGIN), lane};
  _start = leftward ? right : left;
  _end = leftward ? left : right;
}

void Fish::swimToEnd() {
  setMouseEnabled(_isClickable);
  _swim = tween(this, _swimTime).position(_end).ease(rt::Ease::Linear).then(this, &Fish::rest);
}

// Ignores a tap while the fish rests or is already darting, since _swim is then inactive.
void Fish::dart() {
  if (!_swim.isActive())
    return;
  setMouseEnabled(false);
  _swim.cancel();
  // _end.x is negative on a swim to the left, so its sign turns the dart that way.
  const rt::Point shift{std::copysign(DART_LENGTH, _end.x),
                        static_cast<double>(Constants::getRandom(-DART_SWERVE, DART_SWERVE))};
  // On a path from -150 to 1110, a tap at 480 leaves 630 of 1560, so a swim of 20 seconds goes on
  // for about 8 after the dart.
  _swimTime *= std::abs(_end.x - x()) / (std::abs(_start.x) + std::abs(_end.x) + DART_HASTE);
  tween(this, DART_SECONDS)
      .position(position() + shift)
      .ease(rt::Ease::SineInOut)
      .then(this, &Fish::swimToEnd);
}

void Shoal::add(BaseScene& scene, std::string_view clipName, bool isClickable, int plane) {
  if (auto clip = rt::library().clip(clipName))
    _fish.push_back(rt::make<Fish>(scene, std::move(clip), isClickable, plane));
}

void Shoal::destroy() {
  // The list is emptied before the fish go, so a second call finds nothing to destroy.
  for (const auto& fish : std::exchange(_fish, {}))
    fish->destroy();
}

} // namespace game
