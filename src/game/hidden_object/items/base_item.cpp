#include "game/hidden_object/items/base_item.hpp"

#include "runtime/display/shape.hpp"

namespace game {
namespace {

/// Taps count here as well as on the picture.
constexpr rt::Rect CLICK_SQUARE{-25, -25, 50, 50};

} // namespace

BaseItem::BaseItem() {
  setInteractive(false);
  listenOnce(this, rt::Event::ADDED_TO_STAGE, [this] { add<rt::Shape>(CLICK_SQUARE, 0x000000, 0); });
}

void BaseItem::setActive(bool active) {
  _active = active;
  if (active) {
    listen(this, rt::PointerEvent::CLICK, &BaseItem::onItemClick);
    setInteractive(false);
  }
}

void BaseItem::setHide(bool hide) {
  _isHide = hide;
  _wasHided = _wasHided || hide;
  // A double-click on an item is otherwise two clicks on it, which one that cannot be found ignores: the
  // player who double-clicks it to look closer, where it matters most, would see nothing happen.
  setDoubleClickEnabled(hide);
}

void BaseItem::disarm() {
  unlisten(this, rt::PointerEvent::CLICK);
  setInteractive(false);
}

} // namespace game
