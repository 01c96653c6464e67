/*
 * Shows a picture with captions over it and turns a click into a `BUTTON_CLICKED` event on the
 * bus. The picture is kept at child index 0 and captions are appended, so they stay on top when
 * the picture is swapped.
 */
#include "game/ui/button.hpp"

#include "game/flow/event_manager.hpp"

namespace game {

// Without a picture `_adjustPos` is false even when asked for, so a picture set later has its
// top-left corner at the origin.
Button::Button(rt::Ref<rt::Picture> picture, bool adjustPos) : _adjustPos(picture && adjustPos) {
  if (picture)
    setTexture(std::move(picture));
  // A press on the caption and a release beside it are still one tap.
  setMouseChildren(false);
  setHandCursor(true);
  listen(this, rt::PointerEvent::CLICK, &Button::onClick);
}

void Button::addText(std::string_view text, std::string_view txtName, TextStyle style, double rotation) {
  style.bold = true;
  _text = rt::make<Text>(text, style);
  _text->setName(txtName);
  _text->setRotation(rotation);
  // A centred picture 100 wide spans -50 to 50, so its middle is 0; otherwise it is 50.
  const rt::Point middle = _adjustPos ? rt::Point{} : rt::Point{width() / 2, height() / 2};
  _text->setPosition(middle - rt::Point{_text->width() / 2, _text->height() / 2});
  addChild(_text);
}

void Button::setTexture(rt::Ref<rt::Picture> picture) {
  if (_texture)
    _texture->removeFromParent();
  _texture = rt::make<rt::Bitmap>(std::move(picture));
  if (_adjustPos)
    _texture->setPosition(-_texture->width() / 2, -_texture->height() / 2);
  addChildAt(_texture, 0);
}

void Button::destory() {
  removeChildren();
  destroy();
}

void Button::onClick() {
  if (removeListener)
    unlisten(this, rt::PointerEvent::CLICK);
  // Posted last, because a listener may destroy the button.
  bus().post(CustomEvents::BUTTON_CLICKED, this);
}

} // namespace game
