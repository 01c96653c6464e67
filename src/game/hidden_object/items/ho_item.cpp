/*
 * Handles a hidden picture from hint to find. A hint lights the item with a glow and hangs a ring
 * in the scene, and perhaps a magnifier beside the scene; these marks lie outside the item, so it
 * holds them weakly and must drop them itself. A tap clears the hint, bursts the picture and
 * raises `ITEM_CLICKED` at once, while `ITEM_TAKEN` follows when the burst is over.
 */
#include "game/hidden_object/items/ho_item.hpp"

#include "game/flow/constants.hpp"
#include "game/flow/custom_events.hpp"
#include "game/flow/sounds.hpp"
#include "game/hidden_object/effects/bitmap_explosion.hpp"
#include "game/ui/scene.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/tween/tween.hpp"

#include <cmath>

namespace game {
namespace {

constexpr rt::Color TAKE_COLOR = 0x0099FF;
constexpr double TINT_AMOUNT = 0.6;
constexpr double SHRUNK_SCALE = 0.4;
constexpr double SHRINK_SECONDS = 0.6;
constexpr double LINGER_SECONDS = 0.4;

constexpr rt::Color HINT_COLOR = 0xFF9933;
constexpr rt::GlowFilter LIT{.color = HINT_COLOR, .alpha = 1, .blurX = 11, .blurY = 11, .strength = 12};
constexpr rt::GlowFilter FADED{.color = HINT_COLOR, .alpha = 0, .blurX = 10, .blurY = 10, .strength = 5};
constexpr double GLOW_SECONDS = 0.8;
constexpr double MAGNIFIER_SCALE = 2;

constexpr double GHOST_FADE_SECONDS = 2;
constexpr double GHOST_AWAY_SECONDS = 1;

// Climbs the parents to the nearest one that is an `IScene`; null when the item is in no scene.
rt::Sprite* sceneOf(const rt::DisplayObject& object) {
  rt::Sprite* ancestor = object.parent();
  while (ancestor && !dynamic_cast<IScene*>(ancestor))
    ancestor = ancestor->parent();
  return ancestor;
}

} // namespace

HoItem::HoItem(rt::Ref<rt::Picture> picture) : _texture(add<rt::Bitmap>(std::move(picture))) {}

void HoItem::destroy() {
  dropHintMarks();
  removeChildren();
  BaseItem::destroy();
}

std::string HoItem::getPanelText() const {
  return rt::toLower(correctLangName);
}

void HoItem::showHint(bool showLup) {
  // Old marks go first, so a repeated hint never leaves two rings.
  dropHintMarks();
  markFilter();
  rt::Sprite* scene = sceneOf(*this);
  if (!scene)
    return;
  if (showLup)
    showMagnifier(*scene);
  // The longer side is the radius, so a 100 by 60 item gets a ring of radius 100 about its middle.
  _ball = scene->add<Ball>(middle(), std::max(width(), height()));
}

void HoItem::markFilter(bool hideAfter, double delay) {
  _glow.cancel();
  rt::Tween& lighting = tween(this, GLOW_SECONDS).glow(LIT).delay(delay).overwrite(rt::Overwrite::None);
  // `_glow` holds whichever glow tween is current, the lighting or the later fading, so that one
  // cancel stops it.
  _glow = lighting;
  if (!hideAfter)
    return;
  lighting.tint(HINT_COLOR, TINT_AMOUNT).then([this] {
    // A brief hint thus drops its ring and magnifier as soon as the item is fully lit, and the
    // glow then fades.
    dropHintMarks();
    _glow = tween(this, GLOW_SECONDS).glow(FADED).tint(HINT_COLOR, 0).overwrite(rt::Overwrite::None);
  });
}

// Each round starts the next from the end of its last fade, with a new random wait. A wait of 3
// seconds makes a round of 3 + 2 + 1 + 2 = 8. The item's own tween drives the loop, so it goes on
// if the shadow is destroyed, which is checked before each fade.
void HoItem::ghostItemShow(rt::Ref<rt::DisplayObject> shadow) {
  const auto fade = [this, shadow](double alpha, double delay) -> rt::Tween& {
    if (shadow && shadow->isAlive())
      tween(shadow, GHOST_FADE_SECONDS).alpha(alpha).delay(delay);
    return tween(this, GHOST_FADE_SECONDS).alpha(alpha).delay(delay);
  };
  fade(0, Constants::getRandom(1, 4)).then([this, fade, shadow] {
    fade(1, GHOST_AWAY_SECONDS).then([this, shadow] { ghostItemShow(shadow); });
  });
}

void HoItem::replacePhoto(rt::DisplayObject& photo) {
  // The place is looked up before anything moves. Without a parent, or if the photo is not among
  // its children, nothing changes.
  if (const auto place = parent() ? parent()->childIndex(photo) : std::nullopt) {
    parent()->addChildAt(rt::ref(this), *place);
    photo.removeFromParent();
  }
}

void HoItem::endTake(rt::DisplayObject& burst) {
  burst.removeFromParent();
  dispatch(CustomEvents(CustomEvents::ITEM_TAKEN, this));
}

void HoItem::onItemClick() {
  if (!active() || isHide())
    return;
  // The tween is cancelled before the filters and tint are cleared, or it would go on setting
  // them.
  _glow.cancel();
  dropHintMarks();
  setFilters({});
  setColorTransform({});
  disarm();
  burst();
  // Marked before the event goes out, so that its listeners already see the item as taken.
  setTaken(true);
  Sounds::playEffect(Sounds::TAKE_ITEM);
  dispatch(CustomEvents(CustomEvents::ITEM_CLICKED, this));
}

void HoItem::burst() {
  // An item without a picture skips the explosion but still shrinks and reports that it was taken.
  if (const auto& picture = _texture->picture()) {
    const rt::Point at{width() / 2, std::trunc(height() / 2)};
    add<BitmapExplosion>(*picture->transformed(rt::ColorTransform::tint(TAKE_COLOR, TINT_AMOUNT)))
        ->setPosition(at);
  }
  if (parent())
    parent()->addChild(rt::ref(this));
  removeChild(_texture);
  // A mirrored item keeps its side as it shrinks.
  tween(this, SHRINK_SECONDS)
      .scaleX(std::copysign(SHRUNK_SCALE, scaleX()))
      .scaleY(std::copysign(SHRUNK_SCALE, scaleY()))
      .ease(rt::Ease::BackIn);
  // One second in all, which outlasts the shrinking and leaves the tiles time to fade.
  after(SHRINK_SECONDS + LINGER_SECONDS, &HoItem::vanish);
}

void HoItem::vanish() {
  setVisible(false);
  dispatch(CustomEvents(CustomEvents::ITEM_TAKEN, this));
}

/// In the plane, which is where it lies in the scene once that has zoomed out. A mirrored picture lies on
/// the other side of its origin.
rt::Point HoItem::middle() const {
  // An item at 200, 100 that measures 60 by 40 and is mirrored in x has its middle at 170, 120.
  return position() + rt::Point{std::copysign(width(), scaleX()), std::copysign(height(), scaleY())} * 0.5;
}

void HoItem::showMagnifier(rt::Sprite& scene) {
  const auto magnifier = rt::library().sprite("zoom_lupa");
  if (!magnifier || !scene.parent())
    return;
  magnifier->setInteractive(false);
  magnifier->setPosition(scene.position() + middle() -
                         rt::Point{magnifier->width(), magnifier->height()} * 0.5);
  magnifier->setScale(MAGNIFIER_SCALE);
  // It hangs in the scene's parent, which is why the scene's position was added above.
  _lup = scene.parent()->addChild(magnifier);
}

void HoItem::dropHintMarks() {
  // The pointers are emptied before the marks are destroyed, so calling this again does nothing.
  // The ring still lets its last sparkles finish.
  if (const auto ball = std::exchange(_ball, nullptr))
    ball->destroy();
  if (const auto magnifier = std::exchange(_lup, nullptr))
    magnifier->destroy();
}

} // namespace game
