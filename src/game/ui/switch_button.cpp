/*
 * Lays two bitmaps over each other and lets a tap swap which one is visible, with `_up` standing
 * for `ON`.
 */
#include "game/ui/switch_button.hpp"

#include "game/flow/event_manager.hpp"

namespace game {

SwitchButton::SwitchButton(rt::Ref<rt::Picture> up, rt::Ref<rt::Picture> down)
    : _down(add<rt::Bitmap>(std::move(down))), _up(add<rt::Bitmap>(std::move(up))) {
  // The switch starts as up, but has no state name until the first tap.
  setUpSwitch(true, false);
  setHandCursor(true);
  listen(this, rt::PointerEvent::CLICK, &SwitchButton::onClick);
}

void SwitchButton::setUpSwitch(bool isUp, bool isDown) {
  _up->setVisible(isUp);
  _down->setVisible(isDown);
}

void SwitchButton::destory() {
  removeChildren();
  destroy();
}

void SwitchButton::onClick() {
  setUpSwitch(!_up->visible(), !_down->visible());
  // Named before the post, since listeners go by the name.
  setName(_up->visible() ? ON : OFF);
  bus().post(CustomEvents::BUTTON_CLICKED, this);
}

} // namespace game
