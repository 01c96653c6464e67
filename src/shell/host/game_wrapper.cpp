/*
 * Loads a game module, connects it to the shell and takes it down again. Control runs from
 * loadGame, through the splash if there is one, to loadAndShowGame and then, on the loader's
 * COMPLETE, to onGameLoaded, which does the handshake and shows the game. _gameLoader stands for a
 * module that is loading or loaded, and _apiProxy for a game that can be spoken to. The game's own
 * code runs inside several of these calls and may shut itself down there, so both members must be
 * looked at afresh after such a call.
 */
#include "shell/host/game_wrapper.hpp"

#include "shell/host/api_proxy.hpp"
#include "shell/host/app_controller.hpp"
#include "shell/host/letterbox.hpp"
#include "shell/host/local_loader.hpp"
#include "shell/host/splash.hpp"
#include "shell/services/qv_game_data_api.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/settings/game_config.hpp"
#include "shell/startup/qv_game_wrapper.hpp"
#include "shell/store/app_context.hpp"

#include <fmt/core.h>

namespace shell {
namespace {

// Given at the handshake and again by onProfileChanged.
constexpr std::string_view PLAYER_NAME = "Guest";

} // namespace

// The table and the callback are made once and serve each game that is loaded later; connectTo
// hands both over.
GameWrapper::GameWrapper(rt::Stage& stage, const rt::Rect& screenRect, rt::Ref<AppContext> context,
                         AppController& appController)
    : _stage(&stage), _screenRect(screenRect), _context(std::move(context)), _appController(&appController),
      _wrapperAPI(rt::make<rt::DynamicObject>()),
      _commandCallback(this, bound(&GameWrapper::onGameApiEvent)) {
  offerHostCalls(*_wrapperAPI);
  offerAdvertCalls(*_wrapperAPI);
  offerRewardCalls(*_wrapperAPI);
  offerScoreCalls(*_wrapperAPI);
  offerCoinCalls(*_wrapperAPI);
  offerReportingCalls(*_wrapperAPI);
  textDebug("Game Wrapper Created.");
}

// The old game goes first, so there is one loader at a time. With skipSplash the loading starts
// within this call, otherwise when the splash completes.
void GameWrapper::loadGame(const std::string& gameURL) {
  shutdownGame();
  textDebug("Loading game:" + gameURL);
  if (_context->skipSplash)
    return loadAndShowGame(gameURL);

  log("Init Container.");
  _splash = _stage->add<Splash>(_stage->stageSize());
  // The address is copied into the listener, since the caller's string may be gone by the time the
  // splash completes.
  listen(_splash, rt::Event::COMPLETE, [this, gameURL] {
    textDebug("GameWrapper::onSplashComplete::");
    std::exchange(_splash, nullptr)->destroy();
    loadAndShowGame(gameURL);
  });
}

// The listeners are in place before load() starts, so that an early result is not missed. The
// loader goes to the bottom of the stage and stays invisible until showGame.
void GameWrapper::loadAndShowGame(const std::string& url) {
  log("Load game...");
  _gameLoader = rt::make<LocalLoader>();
  placeGame();
  listen(_gameLoader, rt::Event::COMPLETE, &GameWrapper::onGameLoaded);
  listen(_gameLoader, rt::ErrorEvent::IO_ERROR,
         [this](const rt::ErrorEvent& error) { onGameLoadError(error.text); });
  listen(_gameLoader, rt::ErrorEvent::UNCAUGHT_ERROR, &GameWrapper::onGameError);
  _stage->addChildAt(_gameLoader, 0);
  _gameLoader->setVisible(false);

  textDebug("begin loading '" + url + "'");
  // This platform cannot map a second copy of a module's code.
  const bool shared = _context->platform == PlatformType::IOS;
  if (shared)
    textDebug("iOS platform");
  _gameLoader->load(url, shared ? LocalLoader::Statics::Shared : LocalLoader::Statics::Fresh);
}

// Two of the "stg" settings leave the game where it is. When letterbox() returns false,
// useExactScale is set for showGame, which then switches the stage to ExactFit.
void GameWrapper::placeGame() {
  if (ALSettings::is("stg", "noScaleBottomAlign") || ALSettings::is("stg", "noScaleForced"))
    return;
  // "top" is where the system bar is, so the game keeps to the bottom.
  const Letterbox placement = ALSettings::is("aln", "top") ? Letterbox::Bottom : Letterbox::Centre;
  if (!letterbox(*_gameLoader, _screenRect.size(), placement, *_stage, *_context))
    QVGameWrapper::instance().useExactScale = true;
}

void GameWrapper::onGameLoaded() {
  textDebug("Game Loaded successfully.");
  _stage->setFrameRate(_gameLoader->frameRate());
  const auto apiClass = _gameLoader->definition(protocol::API_CLASS);
  // Treated like a failed load: no proxy is made, the module stays invisible, and the loader
  // remains until the next shutdownGame.
  if (!apiClass)
    return onGameLoadError(fmt::format("The module has no class {}.", protocol::API_CLASS));
  QVGameWrapper::instance().gpuFrameworkClass = _gameLoader->definition(protocol::GPU_FRAMEWORK_CLASS);

  connectTo(apiClass);
  // The game runs its start-up inside the handshake, and may quit there or at the message that follows.
  if (_apiProxy)
    sendPlatformToGame(_context);
  if (_apiProxy)
    showGame();
  if (_apiProxy)
    _appController->onGameAttached();
}

// Everything the game may read during its start-up, from platform and player name to
// configuration, is set before tellGameAPIReady, because the game's code runs inside that call.
void GameWrapper::connectTo(const rt::Ref<rt::DynamicObject>& apiClass) {
  apiClass->set("platform", _context->getPlatformName());
  apiClass->set("playerName", PLAYER_NAME);
  try {
    // An API class that refuses this property with an rt::Error is taken for an older one, and the
    // handshake goes on without the direct calls.
    apiClass->set("wrapperAPI", _wrapperAPI);
  } catch (const rt::Error&) {
    log("Outdated Client API used");
  }
  // The local reference keeps the proxy alive through the handshake: a game that quits there makes
  // shutdownGame clear _apiProxy while the call is still running. The member is set as well, so
  // that messages sent meanwhile reach the game.
  const auto proxy = _apiProxy = rt::make<ApiProxy>(apiClass, _commandCallback);
  configure(*apiClass);
  proxy->tellGameAPIReady();
}

void GameWrapper::configure(const rt::DynamicObject& apiClass) const {
  const auto config = apiClass.get("config").object();
  if (!config) {
    log("This game is not using API v.2 or newer.  Configuration variables are not supported.");
    log("Build the game with the current API to have it follow them.");
    log("Until then it decides for itself which buttons it shows.");
    return;
  }
  // The first two buttons show unless the value is "false", the leaderboard button only if it is
  // "true". A value of "yes" in all three gives true, true and false.
  config->set("showQuitButtons", GameConfig::get("showQuitButtons") != "false");
  config->set("showMoreGamesButtons", GameConfig::get("showMoreGamesButtons") != "false");
  config->set("showLeaderboardButtons", GameConfig::get("showLeaderboardButtons") == "true");
}

void GameWrapper::showGame() {
  QVGameWrapper& document = QVGameWrapper::instance();
  _gameLoader->setVisible(true);
  _gameLoader->onShown();
  QVGameDataAPI::instance().logStat(QVGameDataAPI::STAT_GAME_PLAY);
  if (document.showGameStartAd)
    showAdvertisement("gameStart");
  if (document.useExactScale)
    _stage->setScaleMode(rt::ScaleMode::ExactFit);
  // Read after the scale mode is set, so a size that depends on the mode is the current one.
  document.displaySize = _stage->stageSize();
  textDebug(fmt::format("Display size: {} x {}", document.displaySize.width, document.displaySize.height));
}

// Logs and reports the failure but leaves _gameLoader set; the shutdownGame at the start of the
// next loadGame clears it.
void GameWrapper::onGameLoadError(const std::string& reason) const {
  const std::string line = "[ERROR] could not load game:" + reason;
  log(line, LogChannel::ERROR);
  rt::reportError(line);
}

void GameWrapper::onGameError(const rt::ErrorEvent& error) const {
  for (const std::string& line :
       {fmt::format("[SWF ERROR!] id={} {} ({})", error.id, error.text, error.type()),
        std::string("--->stack: not recorded")}) {
    textDebug(line);
    log(line, LogChannel::ERROR);
  }
}

// Does nothing when there is neither a splash nor a loader, so it can be called at any time. A
// splash still on the stage belongs to a load that has not begun: it is destroyed, and with no
// loader yet the function returns.
void GameWrapper::shutdownGame() {
  if (const auto splash = std::exchange(_splash, nullptr))
    splash->destroy();
  // Taken first, so that a game which answers the news by asking to quit finds nothing left to shut down.
  const auto loader = std::exchange(_gameLoader, nullptr);
  if (!loader)
    return;

  textDebug("shutting down game");
  // Must come before destroy(), because the farewell message and __dispose run the module's own
  // code.
  disconnect();
  // With the module go its stage children and every function that it handed to the shell.
  loader->destroy();
  QVGameWrapper::instance().gpuFrameworkClass = nullptr;
  shutDownInGameAd();
  textDebug("ad is shut down");
  textDebug("events and variables cleared");
}

// An exception from the game that is not fatal is swallowed, so the proxy is still cleared and
// shutdownGame goes on to destroy the module. The test for a proxy covers a module that failed to
// load or had no API class. The proxy is cleared last, since the farewell goes through it.
void GameWrapper::disconnect() {
  try {
    notifyGame(protocol::GAME_QUITTING);
    if (_apiProxy)
      _apiProxy->dispose();
  } catch (const std::exception&) {
    rt::rethrowIfFatal();
    textDebug("unable to shut down game");
  }
  _apiProxy = nullptr;
}

// Without a game the message is dropped. The copied reference keeps the proxy alive if the game,
// in answering, causes _apiProxy to be cleared.
void GameWrapper::notifyGame(std::string_view event) const {
  if (const auto proxy = _apiProxy)
    proxy->notifyGame(event);
}

// The context is stored before the check, so it stays changed even when this throws. The property
// is set before the message, so a game that reads it on SET_PLATFORM finds the new name.
void GameWrapper::sendPlatformToGame(rt::Ref<AppContext> context) {
  _context = std::move(context);
  log(_context->getPlatformName());
  if (!_apiProxy)
    throw rt::Error("apiProxy is null");
  _apiProxy->apiClass().set("platform", _context->getPlatformName());
  notifyGame(protocol::SET_PLATFORM);
}

// Does nothing without a game, where sendPlatformToGame throws. The name is again set before the
// message that announces it.
void GameWrapper::onProfileChanged() const {
  if (_apiProxy)
    _apiProxy->apiClass().set("playerName", PLAYER_NAME);
  notifyGame(protocol::PROFILE_CHANGED);
}

void GameWrapper::onDSOReady() const {
  textDebug("GameWrapper::onDSOReady");
}

void GameWrapper::onDSOFailed() const {
  textDebug("GameWrapper::onDSOFailed");
}

} // namespace shell
