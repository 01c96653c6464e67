/*
 * Keeps a web page, or a notice in its place, on the stage as the picker shows and hides it. The
 * outcome of the load decides what _page is, and show() and hide() may well be called before that.
 * They therefore record the wish in _hidden, and the handler that settles _page acts on it.
 */
#include "shell/services/web_view_reviews.hpp"

#include "runtime/core/runtime.hpp"
#include "shell/services/more_games_shim.hpp"
#include "shell/store/url_handler.hpp"

namespace shell {
namespace {

/// The notice keeps to the lower edge, clear of what the picker shows behind the page.
constexpr double NOTICE_HEIGHT = 28;

} // namespace

WebViewReviews::WebViewReviews(rt::Stage& stage, const rt::Rect& rect, rt::Ref<IURLHandler> urlHandler,
                               std::string remoteURL)
    : _stage(&stage), _urlHandler(std::move(urlHandler)), _remoteURL(std::move(remoteURL)),
      _webView(rt::make<rt::WebView>(rect)) {
  // The listeners are in place before loadUrl(), so no outcome can be missed. The rectangle is
  // captured because the object does not keep it, and onError() places the notice by it.
  listen(_webView, rt::ErrorEvent::IO_ERROR,
         [this, rect](const rt::ErrorEvent& event) { onError(rect, event); });
  listenOnce(_webView, rt::Event::COMPLETE, &WebViewReviews::onComplete);
  listen(_webView, rt::NavigationEvent::LOCATION_CHANGING, &WebViewReviews::onLocationChanging);
  _webView->loadUrl(_remoteURL);
}

void WebViewReviews::show() {
  _hidden = false;
  if (!_page || !_stage || isDestroyed())
    return;
  // The web view goes onto the stage by its own attach(), while the notice is added as an ordinary
  // child.
  if (_page == _webView)
    _webView->attach(*_stage);
  else
    _stage->addChild(_page);
}

void WebViewReviews::hide() {
  _hidden = true;
  if (_page)
    _page->removeFromParent();
}

void WebViewReviews::dispose() {
  // Comes first because _page may be the notice, which destroying the web view would leave on the
  // stage.
  hide();
  _webView->destroy();
  destroy();
}

void WebViewReviews::onComplete() {
  _page = _webView;
  if (!_hidden)
    show();
}

void WebViewReviews::onError(const rt::Rect& rect, const rt::ErrorEvent& event) {
  // An error that follows a loaded page or an earlier notice changes nothing.
  if (_page)
    return;
  // For a rectangle with its bottom at 500, the notice covers 472 to 500.
  const auto notice = makeStatusText({rect.x, rect.bottom() - NOTICE_HEIGHT, rect.width, NOTICE_HEIGHT});
  notice->setText(event.id == rt::WebView::REFUSED ? PAGE_REFUSED : "Please check your internet connection.");
  _page = notice;
  if (!_hidden)
    show();
}

void WebViewReviews::onLocationChanging(rt::NavigationEvent& event) {
  rt::trace("change:" + event.location);
  // The page's own address has to pass, or loading it would be cancelled like a link. The
  // comparison is exact: an address that differs by one character counts as a link.
  if (event.location == _remoteURL)
    return;
  event.preventDefault();
  _urlHandler->handleURL(SimpleURL::parseString(event.location));
}

} // namespace shell
