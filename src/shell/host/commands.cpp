/*
 * Carries out the commands that a game sends through the callback it was given in the handshake.
 * onGameApiEvent is the entry: it lets carryOut do the wrapper's share, then dispatches the
 * command's name to the signaller, where AppController picks up quitting and more games. The
 * arguments stay behind at that point, so whatever needs them has to be handled in carryOut. Some
 * handlers answer the game with a message of their own, as a pause request does.
 */
#include "shell/ads/mediation/reward_ad_manager_ravlin.hpp"
#include "shell/host/app_controller.hpp"
#include "shell/host/game_wrapper.hpp"
#include "shell/services/lootsie_service.hpp"
#include "shell/services/qv_game_data_api.hpp"
#include "shell/services/tracking_manager.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/platform_extensions.hpp"
#include "shell/startup/qv_game_wrapper.hpp"
#include "shell/store/app_context.hpp"

#include <fmt/core.h>

namespace shell {

// With the "zbq" setting a more-games request ends here: it goes to the active mediation, if there
// is one, and does not reach the signaller, so AppController opens no page of its own.
void GameWrapper::onGameApiEvent(const std::string& command, const std::string& gameId,
                                 const rt::List& args) {
  if (command == protocol::REQUEST_SHOW_MORE_GAMES && ALSettings::has("zbq")) {
    if (auto* mediation = RewardAdManagerRavlin::active())
      mediation->showMoreGames();
    return;
  }
  // The order matters for quitting: carryOut records the end of the game before the controller,
  // reached by the dispatch, shuts it down.
  carryOut(command, gameId, args);
  signaller.dispatch(command);
}

// Commands without a branch pass through in silence and still reach the signaller;
// REQUEST_SHOW_MORE_GAMES depends on that.
void GameWrapper::carryOut(const std::string& command, const std::string& gameId, const rt::List& args) {
  const rt::Value& first = rt::argument(args, 0);
  const rt::Value& second = rt::argument(args, 1);
  if (command == protocol::GAME_READY) {
    QVGameDataAPI::instance().comboGameLoaded(gameId);
  } else if (command == protocol::LOG) {
    onLog(first.toText());
  } else if (command == protocol::CUSTOM_COMMAND) {
    onCustomCommand(first.toText());
  } else if (command == protocol::CHANGE_PROFILE) {
    log("onChangeProfile function");
  } else if (command == protocol::SHOW_LEADERBOARD) {
    log("Show leaderboard command received for stat: " + first.toText());
    if (gameServicesAPI)
      gameServicesAPI->displayScoreboard(first.toText());
  } else if (command == protocol::OPEN_APP_PURCHASE_PAGE) {
    log(first.toText());
    onOpenAppPurchasePage(first.toText());
  } else if (command == protocol::SHOW_AD) {
    onShowAd(first.toInt(), second.toInt());
  } else if (command == protocol::SHOW_AD_OVERLAY) {
    onShowAdOverlay(args);
  } else if (command == protocol::REMOVE_AD) {
    onRemoveAd();
  } else if (command == protocol::SHOW_NEXT_AD) {
    onShowNextAd();
  } else if (command == protocol::RECEIVE_STAT) {
    // The type is read from index 3; index 2 is passed over.
    log(fmt::format("Stat Received, Name:{} value:{} statType:{}", first.toText(), second.toInt(),
                    rt::argument(args, 3).toText()));
  } else if (command == protocol::REQUEST_PAUSE_GAME || command == protocol::REQUEST_RESUME_GAME) {
    onPauseRequest(command == protocol::REQUEST_PAUSE_GAME);
  } else if (command == protocol::REQUEST_QUIT_GAME) {
    // Records the end and no more. The shutdown itself follows from the dispatch in
    // onGameApiEvent.
    recordGameEnd();
    log("Game Quit.");
  }
}

void GameWrapper::onLog(const std::string& text, bool track) const {
  textDebug("Log From API:" + text);
  log("API log:" + text);
  if (track)
    TrackingManager::instance().trackCustomEvent("GameLog:" + text);
}

void GameWrapper::onCustomCommand(const std::string& value) {
  rt::trace("Custom Command:" + value);
  onLog("Custom Command:" + value);
  if (value == "show3rdpartyad")
    showAdvertisement("gameEndScreen");
  else if (value == "incrementRatingPrompt" && QVGameWrapper::instance().useRatingPrompt)
    RatingPrompt::incrementEventCount();
}

// The game's request comes back to it as GAME_PAUSING or GAME_RESUMED, the same messages that
// AppController sends. The cast gives null for another service or for none, and the timer is then
// left alone. It takes the opposite sense: a pause passes false.
void GameWrapper::onPauseRequest(bool paused) {
  if (const auto lootsie = std::dynamic_pointer_cast<LootsieService>(gameServicesAPI))
    lootsie->toggleTimer(!paused);
  notifyGame(paused ? protocol::GAME_PAUSING : protocol::GAME_RESUMED);
  if (const auto& rewards = QVGameWrapper::instance().rewardAdManager)
    paused ? rewards->pause() : rewards->resume();
}

void GameWrapper::recordGameEnd() {
  QVGameDataAPI::instance().unloadComboGame();
}

// Tries a direct link for the package first and opens its address as it stands. Failing that, it
// builds one from the context's default link, the package name and the referrer suffix. A context
// without useMoreGames shows the more-games page instead, whatever the package.
void GameWrapper::onOpenAppPurchasePage(const std::string& packageName) {
  logTwice("open app purchase with:" + packageName);
  if (!_context->useMoreGames)
    return _appController->showMoreGames();

  if (const AppPurchasePageLinks* link = _context->findDirectLink(packageName)) {
    QVGameDataAPI::instance().logStat(QVGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, packageName);
    textDebug("uri:" + link->url);
    return _context->openLink(link->url);
  }

  logTwice("Unable to determine link URL when trying to open app purchase page for: " + packageName);
  if (_context->defaultDirectLink == AppContext::NO_DIRECT_LINK)
    return;
  std::string page = _context->defaultDirectLink;
  // The test looks at the first letter alone: "com.a.b" is appended as "air.com.a.b", while
  // "org.a.b" is appended unchanged.
  if (packageName.starts_with('c')) {
    textDebug("Adding air.");
    page += "air.";
  }
  page += packageName;
  textDebug("Trying the default:" + page);
  _context->openLink(page + AppContext::referrerSuffix());
}

} // namespace shell
