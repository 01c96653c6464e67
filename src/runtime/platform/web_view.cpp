/*
 * Shows a loaded page behind a scroll rectangle and turns pointer input into scrolling or
 * navigation. A load hands its page to `show`, which replaces the children and returns to the top.
 * Presses, moves and clicks share `_dragged`, which decides whether a click may follow a link.
 */
#include "runtime/platform/web_view.hpp"

#include "runtime/display/shape.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/platform/web/page_load.hpp"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr Color PAPER = 0xFFFFFF;
/// A pointer that moves less than this is tapping, not scrolling.
constexpr double TAP_SLACK = 8;
constexpr double PIXELS_PER_NOTCH = 48;

} // namespace

WebView::WebView(const Rect& viewport) : _size(viewport.size()) {
  setPosition(viewport.topLeft());
  // The blank page sets a scroll rectangle, which the handlers below read without checking.
  show({.content = make<Sprite>(), .height = _size.height});
  listen(this, PointerEvent::DOWN, [this](const PointerEvent& event) {
    _pressedAt = event.stagePosition;
    _pressedScroll = scrollRect()->y;
    _dragged = false;
  });
  listen(this, PointerEvent::MOVE, &WebView::drag);
  listen(this, WheelEvent::TURN,
         [this](const WheelEvent& event) { scrollTo(scrollRect()->y - event.notches * PIXELS_PER_NOTCH); });
  listen(this, PointerEvent::CLICK, &WebView::followLink);
}

void WebView::loadUrl(const std::string& url) {
  if (_load)
    _load->destroy();
  _location = url;
  // The callback holds the view weakly, so a load that outlives it does nothing.
  _load = make<PageLoad>(url, _size, [self = Weak<WebView>(this)](const Result<WebPage>& page) {
    if (!self || !self->isAlive())
      return;
    if (!page) {
      self->dispatch(ErrorEvent(ErrorEvent::IO_ERROR, page.error(), page.errorId()));
      return;
    }
    self->show(*page);
    self->dispatch(Event::COMPLETE);
  });
}

void WebView::attach(Stage& stage) {
  stage.addNativeView(ref(this));
}

void WebView::show(const WebPage& page) {
  _title = page.title;
  _pageHeight = page.height;
  removeChildren();
  add<Shape>(Rect{0, 0, _size.width, _pageHeight}, PAPER);
  addChild(page.content);
  scrollTo(0);
}

void WebView::drag(const PointerEvent& event) {
  const double moved = event.stagePosition.y - _pressedAt.y;
  if (!event.buttonDown || (!_dragged && std::abs(moved) < TAP_SLACK))
    return;
  _dragged = true;
  // Measured from the press, not the last move: pressed at scroll 100, a pointer 30 higher gives
  // 130.
  scrollTo(_pressedScroll - moved);
}

void WebView::scrollTo(double top) {
  // The clamp needs a page at least as high as the view, which layout ensures.
  setScrollRect(Rect{0, std::clamp(top, 0.0, _pageHeight - _size.height), _size.width, _size.height});
}

// `_dragged` stays set until the next press, so the click that ends a drag opens nothing.
void WebView::followLink(const PointerEvent& event) {
  const std::string& name = static_cast<DisplayObject*>(event.target())->name();
  if (_dragged || !name.starts_with(WebPage::LINK_PREFIX))
    return;
  NavigationEvent navigation(name.substr(WebPage::LINK_PREFIX.size()));
  if (dispatch(navigation))
    loadUrl(navigation.location);
}

} // namespace rt
