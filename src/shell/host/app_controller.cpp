/*
 * Turns application events into messages for the game and acts on two of the commands that come
 * back through the wrapper's signaller. News goes out through notifyGame, which passes it to
 * GameWrapper and from there to the API class of the loaded game. Whether the game is paused or
 * resumed hangs on _isStageActive, _pendingResume and the parent of _resumeOverlay, so a change to
 * one handler has to keep those three in step. _showingMoreGames decides who gets the back key
 * first and makes repeated opening or closing of the page harmless.
 */
#include "shell/host/app_controller.hpp"

#include "runtime/core/descriptor.hpp"
#include "runtime/io/url.hpp"
#include "runtime/platform/application.hpp"
#include "shell/ads/networks/interstitial_networks.hpp"
#include "shell/console/command.hpp"
#include "shell/console/test_harness.hpp"
#include "shell/host/api_proxy.hpp"
#include "shell/host/resume_overlay.hpp"
#include "shell/overlays/overlay_manager.hpp"
#include "shell/services/more_games_shim.hpp"
#include "shell/services/tracking_manager.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

namespace shell {
namespace {

// The wait between activation and the resume message, during which onDeactivate can still cancel
// it.
constexpr double RESUME_DELAY = 0.25;

} // namespace

// The parameter is moved into _context before _gameWrapper is built, so the wrapper must be given
// the member. It also receives *this while the controller is unfinished: its constructor may keep
// the address but must not call back. Reading isActive() here makes the first ACTIVATE count as a
// change when the shell starts in the background.
AppController::AppController(rt::Stage& stage, const rt::Rect& screenRect, rt::Ref<AppContext> context)
    : _stage(&stage), _screenRect(screenRect), _context(std::move(context)),
      _gameWrapper(rt::make<GameWrapper>(stage, screenRect, _context, *this)),
      _isStageActive(rt::application().isActive()) {
  _gameWrapper->signaller.bind(bound(&AppController::onGameEvent));
  if (_context->testing)
    openConsole();
  listen(rt::application(), rt::Application::ACTIVATE, &AppController::onActivate);
  listen(rt::application(), rt::Application::DEACTIVATE, &AppController::onDeactivate);
  listen(rt::application(), rt::KeyEvent::DOWN, &AppController::onMainKeyDown);
  listen(rt::application(), rt::Application::CLOSING, &AppController::onClosing);
}

void AppController::openConsole() {
  _harness = rt::make<TestHarness>();
  _harness->createConsole(
      {rt::make<InlineCommand>("Simulate Back Button", bound(&AppController::simulateBackButton))});
  // The function holds its own reference to the harness and does not touch the controller. It is
  // set before the assignment below so that the wrapper's channel gets the console too.
  log.console = [harness = _harness](const std::string& message, int level) { harness->log(message, level); };
  _gameWrapper->log = log;
}

// Runs after GameWrapper::carryOut has handled the same command, so on a quit request the game's
// end is already recorded when onGameQuit shuts the game down.
void AppController::onGameEvent(const std::string& command) {
  if (command == protocol::REQUEST_SHOW_MORE_GAMES)
    showMoreGames();
  else if (command == protocol::REQUEST_QUIT_GAME)
    onGameQuit();
}

void AppController::quitGame() {
  textDebug("quitGame");
  _gameWrapper->shutdownGame();
}

// The hasExited() test keeps a second call from tracking another "GameQuit". The session is ended
// before exit(), while the application still runs.
void AppController::quitApp() {
  if (rt::application().hasExited())
    return;
  TrackingManager::instance().trackCustomEvent("GameQuit");
  TrackingManager::instance().endSession();
  rt::application().exit();
}

void AppController::onClosing(rt::Event& event) {
  // Holds back the default closing so that the end of the game is recorded and the game is told
  // and unloaded first; quitApp then does the exit.
  event.preventDefault();
  _gameWrapper->recordGameEnd();
  quitGame();
  quitApp();
}

void AppController::pauseGame() {
  TrackingManager::instance().trackCustomEvent("GameDeactivate");
  _gameWrapper->checkForPackages();
  notifyGame(protocol::GAME_PAUSING);
}

void AppController::resumeGame() {
  TrackingManager::instance().trackCustomEvent("GameReactivate");
  rt::application().setKeepAwake(true);
  notifyGame(protocol::GAME_RESUMED);
}

// Called by GameWrapper::onGameLoaded as its last step. The parent is tested because the overlay
// object is kept after a click: in an active application with the overlay on the stage the pause
// is sent, with the overlay taken off it is not.
void AppController::onGameAttached() {
  if (_isStageActive && !(_resumeOverlay && _resumeOverlay->parent()))
    return;
  log("sending pause command to game");
  notifyGame(protocol::GAME_PAUSING);
}

void AppController::onDeactivate() {
  // Comes before the early return, so a resume still waiting is dropped whatever the state was.
  _pendingResume.cancel();
  if (!std::exchange(_isStageActive, false))
    return;
  log("sending pause command to game");
  pauseGame();
}

// A repeated ACTIVATE stops at the exchange, which gives back the old state. With tap to resume
// the game hears nothing until activateGame runs on the click; otherwise the message goes out
// after the delay.
void AppController::onActivate() {
  if (std::exchange(_isStageActive, true))
    return;
  restoreOrientation();
  if (_context->wrapperTapToResume && !ALSettings::is("stg", "noScaleForced"))
    return showResumeOverlay();

  textDebug("sending resume commmand to game");
  // Kept in a member so that it can be cancelled. A deactivation at 0.1 comes before the 0.25 is
  // up, and the game then hears the pause without a resume before it.
  _pendingResume = after(RESUME_DELAY, [this] {
    notifyGame(protocol::GAME_RESUMED);
    OverlayManager::instance().onActivate();
  });
}

void AppController::restoreOrientation() const {
  rt::Application& application = rt::application();
  if (!application.supportsOrientationChange())
    return;
  textDebug("On resume.  Stage Orientation:" + application.orientation());
  if (const std::string& initial = QVGameWrapper::instance().initialOrientation;
      application.orientation() != initial) {
    textDebug("Setting Orientation to Deafult:" + initial);
    application.setOrientation(initial);
  }
}

// The overlay is built at the first showing and used again later, so the click listener is added
// once and one tap sends one resume. Its frame stays the one that designFrame() gave at that first
// time.
void AppController::showResumeOverlay() {
  log("showing 'tap to resume' overlay");
  if (!_resumeOverlay) {
    _resumeOverlay = rt::make<ResumeOverlay>(QVGameWrapper::instance().designFrame());
    listen(_resumeOverlay, rt::PointerEvent::CLICK, &AppController::activateGame);
  }
  _stage->addChild(_resumeOverlay);
}

void AppController::activateGame() {
  log("sending resume commmand to game");
  _resumeOverlay->removeFromParent();
  notifyGame(protocol::GAME_RESUMED);
}

void AppController::simulateBackButton() {
  log("Simulating Device Back Button.  Your game must set a flag in the API in order to get this event.");
  rt::KeyEvent key(rt::KeyEvent::BACK);
  onMainKeyDown(key);
}

void AppController::onMainKeyDown(rt::KeyEvent& key) {
  if (key.keyCode != rt::KeyEvent::BACK)
    return;
  textDebug("Back Button Pressed:" + std::to_string(key.keyCode));
  // The key is swallowed when somebody used it; otherwise the platform's own handling goes ahead.
  if (onBackKey()) {
    key.preventDefault();
    key.stopImmediatePropagation();
  }
}

// Asks the more-games page first, then the game. The game's answer has three cases: true sends it
// the message and uses the key, false goes to onUnclaimedBackKey(true), and no answer returns
// false without asking that hook. With no game loaded the hook gets false.
bool AppController::onBackKey() {
  if (_showingMoreGames) {
    closeMoreGames();
    return true;
  }
  const ApiProxy* game = _gameWrapper->apiProxy();
  if (!game)
    return onUnclaimedBackKey(false);
  const std::optional<bool> gameHandlesIt = game->gameHandlesBackButton();
  if (gameHandlesIt != true)
    return gameHandlesIt.has_value() && onUnclaimedBackKey(true);
  notifyGame(protocol::USER_PRESSED_BACK_BUTTON);
  return true;
}

bool AppController::onUnclaimedBackKey(bool /*declined*/) {
  // The desktop does nothing with a back key that it is left, so the application stays in front, and
  // keeps the screen awake, as before.
  return false;
}

// A page shown by HualeAd returns before _showingMoreGames is set, so closeMoreGames and the back
// key take no notice of it. If that call throws something not fatal, the regular page opens
// instead.
void AppController::showMoreGames(const std::string&, const std::string& newBaseUrl) {
  if (ALSettings::has("hua")) {
    try {
      return HualeAd::showMoreGame();
    } catch (const std::exception&) {
      rt::rethrowIfFatal();
      textDebug("Hua not active.  Showing regular more games.");
    }
  }
  if (std::exchange(_showingMoreGames, true))
    return;
  const rt::Rect wholeStage{0, 0, stage().stageWidth(), stage().stageHeight()};
  const auto close = rt::make<InlineCommand>("Close", bound(&AppController::closeMoreGames));
  _moreGamesShim =
      stage().add<MoreGamesShim>(wholeStage, close, _context, ALSettings::applicationId(), newBaseUrl);
  notifyGame(protocol::MORE_GAMES_SHOWING);
  _gameWrapper->reportGameState(protocol::MORE_GAMES);
}

void AppController::showMorePocketChangeGames() {
  showMoreGames("", rt::joinUrl(rt::descriptor().service("alternativeMoreGames"), ""));
}

// The flag and the page pointer are cleared before the page is destroyed and the game is told, so
// a call that comes back in here meanwhile returns at once. Reporting MAIN_MENU can bring up an
// advert, when "showAdOnMainMenu" is "true".
void AppController::closeMoreGames() {
  if (!std::exchange(_showingMoreGames, false))
    return;
  if (const auto page = std::exchange(_moreGamesShim, nullptr))
    page->destroy();
  notifyGame(protocol::MORE_GAMES_DISMISSED);
  _gameWrapper->reportGameState(protocol::MAIN_MENU);
}

// The document and the controller take the new context first, and the wrapper takes it inside
// sendPlatformToGame. That call stores it before it throws for want of a game, so the three agree
// even then.
void AppController::switchContext(PlatformType store) {
  QVGameWrapper::instance().ctx = _context = rt::make<AppContext>(store);
  _gameWrapper->sendPlatformToGame(_context);
}

} // namespace shell
