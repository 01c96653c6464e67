/*
 * Shows a picture around its own origin, so that it swells from the middle as it fades, and
 * destroys itself afterwards.
 */
#include "game/hidden_object/items/trash_item.hpp"

#include "runtime/display/bitmap.hpp"
#include "runtime/tween/tween.hpp"

#include <cmath>

namespace game {
namespace {

constexpr double FADE_SECONDS = 0.7;
constexpr double FINAL_SCALE = 1.2;

} // namespace

TrashItem::TrashItem(rt::Ref<rt::Picture> picture) {
  const auto view = add<rt::Bitmap>(std::move(picture));
  view->setPosition(-std::floor(view->width() / 2), -std::floor(view->height() / 2));
  listenOnce(this, rt::PointerEvent::CLICK, [this] {
    // Comes before the tween, so that the fading picture takes no more taps.
    setInteractive(false);
    tween(this, FADE_SECONDS).alpha(0).scale(FINAL_SCALE).then(this, &TrashItem::destroy);
  });
}

} // namespace game
