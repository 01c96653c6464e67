/*
 * Wraps a graphic in a sprite that reacts to the pointer. The pressed look and the click are
 * handled apart: pointer events drive the scale through setPressed(), while onClick() checks the
 * enabled flag itself. The flag also sets the filter, so state and look change together in
 * setEnabled().
 */
#include "game/promotion/ad_korvo_native_button.hpp"

#include "game/promotion/ad_korvo.hpp"
#include "game/promotion/ad_korvo_utils.hpp"
#include "runtime/tween/tween.hpp"

namespace game {
namespace {

constexpr double PRESSED_SCALE = 0.95;
constexpr double PRESS_SECONDS = 0.05;

} // namespace

AdKorvoNativeButton::AdKorvoNativeButton(rt::Ref<rt::DisplayObject> graphic, Handler handler, bool enabled,
                                         bool listenForInternetStatus)
    : _handler(std::move(handler)) {
  addChild(std::move(graphic));
  setEnabled(enabled);

  // Passing the flag rather than true keeps a disabled button from shrinking.
  listen(this, rt::PointerEvent::DOWN, [this] { setPressed(_enabled); });
  listen(this, rt::PointerEvent::UP, [this] { setPressed(false); });
  listen(this, rt::PointerEvent::OUT, [this] { setPressed(false); });
  listen(this, rt::PointerEvent::CLICK, &AdKorvoNativeButton::onClick);
  // The constructor's enabled value holds until the first status event, which then replaces it.
  if (listenForInternetStatus) {
    AdKorvo::instance().onInternetStatusChanged.add(
        this, [this] { setEnabled(AdKorvo::instance().internetConnectionAvailable()); });
  }
}

void AdKorvoNativeButton::setEnabled(bool enabled) {
  _enabled = enabled;
  setFilters(enabled ? rt::Filters{} : rt::Filters{AdKorvoUtils::grayFilter()});
}

void AdKorvoNativeButton::setPressed(bool pressed) {
  // UP is often followed by OUT; the second call finds the state unchanged and starts no new
  // tween.
  if (std::exchange(_pressed, pressed) == pressed)
    return;
  _rolloverTween.cancel();
  _rolloverTween = tween(this, PRESS_SECONDS).scale(pressed ? PRESSED_SCALE : 1).ease(rt::Ease::Linear);
}

void AdKorvoNativeButton::onClick() const {
  if (_enabled && _handler)
    _handler();
}

} // namespace game
