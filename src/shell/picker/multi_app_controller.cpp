/*
 * Runs the picker from program start to the return from a game. After a short wait and an optional
 * daily update it loads the picker movie, whose children parseChildren turns into adverts, a web
 * view and button commands; those commands then call back into the methods here. A page change
 * clears the old page's items before it parses the new page. A game takes the picker off the stage
 * without unloading it, and quitting puts the same loader back.
 */
#include "shell/picker/multi_app_controller.hpp"

#include "runtime/loading/movie.hpp"
#include "shell/ads/box/in_game_ad.hpp"
#include "shell/device/file_storage.hpp"
#include "shell/host/letterbox.hpp"
#include "shell/services/daily_level_updater.hpp"
#include "shell/services/qv_game_data_api.hpp"
#include "shell/services/web_view_reviews.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"

#include <fmt/core.h>

namespace shell {
namespace {

constexpr double WAIT_SECONDS = 0.5;

} // namespace

void MultiAppController::start() {
  textDebug("starting wait timer");
  after(WAIT_SECONDS, &MultiAppController::onWaitComplete);
}

void MultiAppController::onWaitComplete() {
  // With the setting `dup` present, the picker loads only when the updater calls startItUp;
  // otherwise it loads at once.
  if (ALSettings::has("dup"))
    _dailyUpdater = rt::make<DailyLevelUpdater>(stage(), "qlh", bound(&MultiAppController::startItUp));
  else
    startItUp();
}

void MultiAppController::startItUp() {
  _comboPickerLoader = rt::make<rt::Loader>();
  listen(_comboPickerLoader, rt::Event::COMPLETE, &MultiAppController::onComboPickerLoaded);
  // Each factor defaults to 1, so an unset `cox` or `coy` leaves its axis unscaled.
  _comboPickerLoader->setScale(ALSettings::getNumber("cox").value_or(1),
                               ALSettings::getNumber("coy").value_or(1));
  stage().addChildAt(_comboPickerLoader, 0);
  const std::string packaged = fmt::format("combopicker{}", rt::Movie::EXTENSION);
  // A damaged download would otherwise leave an empty screen at every start.
  _comboPickerLoader->load(FileStorage::getFilePath(packaged), packaged);
}

void MultiAppController::onComboPickerLoaded() {
  // With `noScaleForced`, a `csc` of "true" stretches each axis on its own: a stage twice as wide
  // as the frame but equally high gives 2 by 1. With any other `csc` the scale from startItUp
  // stays.
  if (!ALSettings::is("stg", "noScaleForced"))
    letterbox(*_comboPickerLoader, screenRect().size(), Letterbox::Centre, stage(), *context());
  else if (ALSettings::is("csc", "true"))
    _comboPickerLoader->setScale(stage().stageWidth() / LANDSCAPE_FRAME.width,
                                 stage().stageHeight() / LANDSCAPE_FRAME.height);
  // Read before the buttons that start games are parsed, so onGameQuit restores the picker's own
  // mode and not a game's.
  _combiPickerStageState = stage().scaleMode();

  _comboPicker = std::dynamic_pointer_cast<rt::Sprite>(_comboPickerLoader->content());
  if (_comboPicker)
    parseChildren(*_comboPicker);
}

void MultiAppController::showPageNumber(const std::string& page) {
  const auto next = _comboPicker->childByName<rt::Sprite>("page_" + page);
  if (!next)
    return log("Error: the picker has no page_" + page);
  // The old items must go before parseChildren adds new ones, and the page must be visible before
  // it is parsed, because parseContent shows nothing under a hidden parent. A missing page has
  // already returned, which leaves the current one untouched.
  clearItems();
  if (_currentPage)
    _currentPage->setVisible(false);
  _currentPage = next;
  next->setVisible(true);
  parseChildren(*next);
}

void MultiAppController::clearItems() {
  shutDownAd();
  // This has to precede clearing the flag: setReviewVisible does nothing once _showingReview is
  // false, and the web view would stay up.
  setReviewVisible(false);
  _showingReview = false;
}

void MultiAppController::onShowAd(int x, int y, const std::string& adID) {
  InGameAd& box = *_inGameAds.emplace_back(rt::make<InGameAd>(stage(), context(), adID));
  box.log = log;
  box.loadAndShowAd(x, y);
}

void MultiAppController::onShowNextAd() {
  for (const auto& box : _inGameAds)
    box->showNextAd();
}

void MultiAppController::shutDownAd() {
  // The member is emptied before the first box shuts down, so the loop runs over a list that
  // nothing else can change.
  for (const auto& box : std::exchange(_inGameAds, {}))
    box->shutdownAd();
}

void MultiAppController::onShowWebView(const rt::Rect& area, const std::string& address) {
  textDebug(
      fmt::format("showing web view:(x={}, y={}, w={}, h={})", area.x, area.y, area.width, area.height));
  _showingReview = true;
  if (_webViewReview)
    _webViewReview->show();
  else
    _webViewReview = rt::make<WebViewReviews>(stage(), area, context()->urlHandler, address);
}

void MultiAppController::setReviewVisible(bool visible) {
  // Past this check _webViewReview is not null, since onShowWebView, which sets the flag, also
  // makes the view.
  if (!_showingReview)
    return;
  if (visible)
    _webViewReview->show();
  else
    _webViewReview->hide();
}

void MultiAppController::showMoreGames(const std::string& catName, const std::string& newBaseUrl) {
  AppController::showMoreGames(catName, newBaseUrl);
  if (showingMoreGames())
    setReviewVisible(false);
}

void MultiAppController::closeMoreGames() {
  // While a game runs the picker is off the stage, and its web view must not come up over the
  // game.
  if (isPickerOnStage())
    setReviewVisible(true);
  AppController::closeMoreGames();
}

void MultiAppController::onOpenAppPurchasePage(const std::string& packageName) {
  textDebug("open app purchase:" + packageName);
  const AppPurchasePageLinks* link = context()->findDirectLink(packageName);
  if (!link)
    return log("Unable to determine link URL when trying to open app purchase page for: " + packageName);
  QVGameDataAPI::instance().logStat(QVGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, packageName);
  context()->openLink(link->url);
}

void MultiAppController::hidePicker() {
  textDebug("hiding picker");
  // The loader is kept, so showPicker can put the same picker back with its current page.
  _comboPickerLoader->removeFromParent();
  for (const auto& box : _inGameAds)
    box->hideAd();
  setReviewVisible(false);
}

void MultiAppController::showPicker() {
  textDebug(fmt::format("showing picker {}", rt::toString(stage().scaleMode())));
  stage().addChildAt(_comboPickerLoader, 0);
  for (const auto& box : _inGameAds) {
    box->showNextAd();
    box->showAd();
  }
  setReviewVisible(true);
}

bool MultiAppController::isPickerOnStage() const {
  return _comboPickerLoader && _comboPickerLoader->parent();
}

void MultiAppController::onGameQuit() {
  textDebug(fmt::format("Scale mode: {}, scale: {} x {}", rt::toString(stage().scaleMode()), stage().scaleX(),
                        stage().scaleY()));
  // The game goes first and the scale mode is put back next, so the picker returns to a stage set
  // up as it was when it loaded.
  quitGame();
  stage().setScaleMode(_combiPickerStageState);
  showPicker();
}

bool MultiAppController::onUnclaimedBackKey(bool declined) {
  if (declined)
    textDebug("Game is not handling handling back button so we default to normal behaviour.");
  // There is no game to quit before the picker has loaded or while it is on the stage, so the key
  // stays unclaimed. `declined` affects only the trace.
  if (!_comboPickerLoader || isPickerOnStage())
    return false;
  gameWrapper().recordGameEnd();
  onGameQuit();
  return true;
}

} // namespace shell
