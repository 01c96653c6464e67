/*
 * Shows one of three looks as pointer events arrive; each swap goes through show, which stores the
 * look and reports changed content.
 */
#include "runtime/display/library_button.hpp"

#include "runtime/render/canvas.hpp"

namespace rt {

LibraryButton::LibraryButton(std::string art, Looks looks)
    : _art(std::move(art)), _looks(std::move(looks)), _shown(_looks.up) {
  setHandCursor(true);
  listen(this, PointerEvent::ROLL_OVER, [this] { show(_looks.over); });
  listen(this, PointerEvent::DOWN, [this] { show(_looks.down); });
  // The pointer is still on the button after a release, hence not the up look.
  listen(this, PointerEvent::UP, [this] { show(_looks.over); });
  listen(this, PointerEvent::ROLL_OUT, [this] { show(_looks.up); });
}

void LibraryButton::paint(Canvas& canvas) const {
  canvas.drawPicture(*_shown);
}

void LibraryButton::show(const Ref<Picture>& look) {
  _shown = look;
  contentChanged();
}

} // namespace rt
