/*
 * Builds a memory card from stacked pictures and turns it over by showing or hiding its cover. A
 * click lights the glow and is reported by an event; whoever listens decides when the card stops
 * taking clicks and when the glow goes out.
 */
#include "game/memory/memory_card.hpp"

#include "game/flow/custom_events.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/tween/tween.hpp"

namespace game {
namespace {

constexpr double GLOW_SECONDS = 0.4;
constexpr double TAKEN_FADE_SECONDS = 0.5;

rt::Ref<rt::Bitmap> centred(rt::Ref<rt::Picture> picture) {
  const auto bitmap = rt::make<rt::Bitmap>(std::move(picture));
  // A picture of 100 by 60 moves to -50, -30, so the card turns about its middle.
  bitmap->setPosition(bitmap->bounds().center() * -1);
  return bitmap;
}

} // namespace

// Members are initialised in the order the class declares them, and that sets the stacking, with
// the cover last. Reordering the fields would change it.
MemoryCard::MemoryCard(rt::Ref<rt::Picture> picture)
    : _bgk(addChild(rt::library().sprite("rewers_tlo"))), _texture(addChild(centred(std::move(picture)))),
      _glowFrame(addChild(centred(rt::library().picture("glowFrame")))),
      _averseGraph(addChild(rt::library().sprite("awers"))) {
  _bgk->setVisible(false);
  _glowFrame->setAlpha(0);
  // Makes the card itself the target of a click on any of its pictures.
  setMouseChildren(false);
}

void MemoryCard::destroy() {
  removeChildren();
  rt::Sprite::destroy();
}

void MemoryCard::addListener() {
  listen(this, rt::PointerEvent::CLICK, &MemoryCard::onClick);
}

void MemoryCard::removeListener() {
  unlisten(this, rt::PointerEvent::CLICK);
}

void MemoryCard::hideFilter() {
  tween(_glowFrame, GLOW_SECONDS).alpha(0);
}

void MemoryCard::changeGraphic() {
  const bool wasCovered = _averseGraph->visible();
  _averseGraph->setVisible(!wasCovered);
  _bgk->setVisible(wasCovered);
}

std::optional<CardState> MemoryCard::getActualStat() const {
  if (isDestroyed())
    return std::nullopt;
  return _averseGraph->visible() ? CardState::Averse : CardState::Reverse;
}

void MemoryCard::setTaken(bool taken) {
  _isTaked = taken;
  // Clearing the flag brings back neither the clicks nor the visibility.
  if (!taken)
    return;
  removeListener();
  tween(this, TAKEN_FADE_SECONDS).alpha(0);
}

void MemoryCard::onClick() {
  tween(_glowFrame, GLOW_SECONDS).alpha(1);
  dispatch(CustomEvents(CustomEvents::ITEM_TAKEN, this));
}

} // namespace game
