/*
 * Shows the "more games" page in a web view, or a packaged picture when the page is turned off by
 * the context or the settings. The constructor only builds the parts and the address; open picks
 * the page or the picture once the object is on the stage. The web view is attached after a load
 * without errors, and until then a status text stands in its place. Links leading away are handed
 * to the context, while a close address or a tap on the picture or error text runs the close
 * command.
 */
#include "shell/services/more_games_shim.hpp"

#include "runtime/core/descriptor.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/display/input_events.hpp"
#include "runtime/display/shape.hpp"
#include "runtime/display/stage.hpp"
#include "shell/console/command.hpp"
#include "shell/services/picture_button.hpp"
#include "shell/services/qv_game_data_api.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"
#include "shell/startup/qv_game_wrapper.hpp"
#include "shell/store/app_context.hpp"

#include <fmt/format.h>

namespace shell {
namespace {

constexpr rt::Color PAGE_GREY = 0xF3F3F3;

bool isCloseAddress(const std::string& location) {
  const std::string address = rt::toLower(location);
  const std::string host = rt::toLower(rt::descriptor().service("moreGamesCloseHost"));
  return address == "wrapper://close/" ||
         (!host.empty() && (address == "http://" + host || address == "http://" + host + "/"));
}

} // namespace

rt::Ref<rt::TextField> makeStatusText(const rt::Rect& box) {
  const auto status = rt::make<rt::TextField>(
      "", rt::TextFormat{.font = "Arial", .size = 14, .bold = true, .align = rt::Align::Center});
  status->setPosition(box.topLeft());
  status->setSize(box.width, box.height);
  status->setSelectable(false);
  return status;
}

// createUrl reads _gameId as well as the context, so both members must be declared ahead of
// _remoteURL to be initialised before it.
MoreGamesShim::MoreGamesShim(const rt::Rect& rect, rt::Ref<ICommand> closeCmd, rt::Ref<AppContext> context,
                             std::string gameId, const std::string& newBaseUrl)
    : _closeCmd(std::move(closeCmd)), _context(std::move(context)), _gameId(std::move(gameId)),
      _remoteURL(createUrl(*_context, newBaseUrl)) {
  const rt::Rect area =
      QVGameWrapper::instance().renderMode == "gpu" ? rect.inflated(0, -_context->yOffset) : rect;
  _webView = rt::make<rt::WebView>(area);
  add<rt::Shape>(area, PAGE_GREY);
  // The box starts at the middle of the area and fills its lower half: an area 800 high from 0
  // gets a box from 400 to 800.
  _txtStatus = addChild(makeStatusText({area.x, area.center().y, area.width, area.height / 2}));
  // Nothing is loaded before this event, because both the choice of content and the loading happen
  // in open.
  listenOnce(this, rt::Event::ADDED_TO_STAGE, &MoreGamesShim::open);
}

std::string MoreGamesShim::createUrl(const AppContext& context, const std::string& newBaseUrl) const {
  // Encoding the id keeps a slash in it from adding a path segment. A developer other than
  // "default" adds one more segment at the end, and an empty newBaseUrl falls back to the
  // context's own base.
  std::string path =
      fmt::format("v/{}/{}/{}/", VERSION, context.getPlatformName(), rt::percentEncode(_gameId));
  if (context.developer && *context.developer != "default")
    path += rt::percentEncode(*context.developer) + "/";
  const std::string url = rt::joinUrl(newBaseUrl.empty() ? context.moreGamesBaseURL : newBaseUrl, path);
  textDebug("MoreGames URL: " + url);
  return url;
}

void MoreGamesShim::open() {
  listenOnce(this, rt::Event::REMOVED_FROM_STAGE, &MoreGamesShim::dispose);
  if (!_context->useMoreGames || ALSettings::is("loc", "true"))
    showPicture();
  else
    loadPage();
  // Counted for the picture as well as for the page.
  QVGameDataAPI::instance().logStat(QVGameDataAPI::STAT_MOREGAMES_OPEN);
}

void MoreGamesShim::showPicture() {
  QVGameWrapper::instance().fitToStage(*this);
  // Read at once, or the pale page would flash up before it.
  add<rt::Bitmap>(
      packagedPicture(QVGameWrapper::instance().isLandscape() ? "moregamesL.jpg" : "moregamesP.jpg"));
  // The page listens in place of the picture, so that it closes even when that fails to load.
  closeOnTap();
}

void MoreGamesShim::loadPage() {
  // The handlers are attached before loadUrl, so that a load which fails or redirects at once does
  // not go unnoticed.
  listen(_webView, rt::ErrorEvent::IO_ERROR, &MoreGamesShim::onError);
  listenOnce(_webView, rt::Event::COMPLETE, &MoreGamesShim::onComplete);
  listen(_webView, rt::NavigationEvent::LOCATION_CHANGING, &MoreGamesShim::onLocationChanging);
  _txtStatus->setText("Loading...");
  _webView->loadUrl(_remoteURL);
}

void MoreGamesShim::onComplete() {
  textDebug("More games title: " + _webView->title());
  textDebug("More games location: " + _webView->location());
  // The object may have left the stage while the page was loading, and a load that failed may
  // still report completion; attaching then would have no stage, or would cover the error text.
  if (stage() && !_hadError)
    _webView->attach(*stage());
}

void MoreGamesShim::onError(const rt::ErrorEvent& event) {
  // Set for onComplete, which then leaves the web view unattached so that the message stays
  // readable.
  _hadError = true;
  textDebug("load error on more games page.");
  const std::string_view cause =
      event.id == rt::WebView::REFUSED ? PAGE_REFUSED : "This feature requires an internet connection.";
  _txtStatus->setText(fmt::format("{}\nPlease use your back button to return to the game.", cause));
  closeOnTap();
}

void MoreGamesShim::onLocationChanging(rt::NavigationEvent& event) {
  if (isCloseAddress(event.location)) {
    event.preventDefault();
    close();
  } else if (event.location != _remoteURL) {
    // Only the exact start address may load in the view. Another address, even one below the same
    // base, is stopped here and opened through the context, so the view stays on its first page.
    event.preventDefault();
    _context->openLink(event.location);
  }
}

void MoreGamesShim::closeOnTap() {
  // With the children out of the way, a tap on the picture, the text or the grey area counts as a
  // tap on this object, where the listener sits.
  setMouseChildren(false);
  setHandCursor(true);
  listen(this, rt::PointerEvent::CLICK, &MoreGamesShim::close);
}

void MoreGamesShim::close() {
  // Removal is left to the command; this object does not take itself off the stage.
  _closeCmd->execute();
}

} // namespace shell
