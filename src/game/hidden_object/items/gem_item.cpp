/*
 * Flies a tapped gem to a point in the scene, pauses, flies it on to the panel and bursts it
 * there, each stage started by the end of the tween before. Points are added only at the burst.
 * The click handler replaces the one in `HoItem`, so a gem raises no event of a find.
 */
#include "game/hidden_object/items/gem_item.hpp"

#include "game/flow/sounds.hpp"
#include "game/hidden_object/base_ho.hpp"
#include "game/hidden_object/effects/explosion.hpp"
#include "runtime/tween/tween.hpp"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int POINTS = 25;
constexpr rt::Point SHOW_POINT{512, 150};
constexpr rt::Point PANEL_POINT{880, 500};
constexpr double FLIGHT_SCALE = 1.2;
constexpr double FLIGHT_SECONDS = 0.8;
constexpr double PAUSE_SECONDS = 0.4;

} // namespace

GemItem::GemItem(rt::Ref<rt::Picture> picture) : HoItem(std::move(picture)) {
  setActive(true);
  // This has to follow `setActive`, which switches interaction off.
  setClickable(true);
}

void GemItem::onItemClick() {
  disarm();
  Sounds::playEffect(Sounds::TAKE_ITEM);
  if (!parent())
    return;
  // Adding it again puts it in front of its siblings for the flight.
  parent()->addChild(rt::ref(this));
  // The target is turned into the parent's coordinates: with the parent at x -100 and a zoom of 2,
  // x becomes (512 + 100) / 2 = 306.
  tween(this, FLIGHT_SECONDS)
      .position((SHOW_POINT - parent()->position()) * (1 / globals().CURRENT_ZOOM_SCALE))
      .scale(FLIGHT_SCALE)
      .then(this, &GemItem::flyToPanel);
  setTaken(true);
}

void GemItem::flyToPanel() {
  if (parent())
    tween(this, FLIGHT_SECONDS)
        .position(PANEL_POINT - parent()->position())
        .delay(PAUSE_SECONDS)
        .ease(rt::Ease::QuintInOut)
        .then(this, &GemItem::score);
}

void GemItem::score() {
  removeChild(_texture);
  listen(add<Explosion>(), ParticleEffect::EXPLOSION_FINISHED, &GemItem::destroy);
  globals().TEMP_SCORE_POINTS += POINTS;
  if (const BaseHO* scene = BaseHO::instance(); scene && scene->panel())
    scene->panel()->showScore(
        fmt::format("{:02}", std::int64_t{globals().TEMP_SCORE_POINTS} + globals().SCORE_POINTS));
}

} // namespace game
