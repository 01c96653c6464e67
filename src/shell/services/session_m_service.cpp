/*
 * Presents rewards at the main menu and during play, and tells the game when to skip an ad. Set-up
 * makes the store button only on a supported platform, and the later entry points take its
 * presence as the sign of support. Status events count dismissed rewards; too many of them stop
 * the presentations during play and let the ads return.
 */
#include "shell/services/session_m_service.hpp"

#include "runtime/display/input_events.hpp"
#include "shell/ads/ad_managers.hpp"
#include "shell/host/protocol.hpp"
#include "shell/services/game_services_manager.hpp"
#include "shell/services/picture_button.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

#include <fmt/format.h>

namespace shell {
namespace {

constexpr int MOST_DISMISSALS = 2;

} // namespace

void SessionMService::setUp() {
  textDebug("SessionM: Checking for support.");
  if (!_sessionM.call("isSupported").toBool())
    return textDebug("SessionM:  is not supported on this platform!");
  // Must come before the service joins the hub: without the button, isSupported is false and game
  // states are ignored.
  buildStoreButton();
  _sessionM.call("startSession", {ALSettings::getSetting("sem")});
  textDebug("SessionM: Supported, using version: " + _sessionM.call("getSDKVersion").toText());
  listenToReports();
  GameServicesManager::addProvider(rt::ref(this));
}

void SessionMService::grantAchievement(const std::string& achievementId) {
  if (!isSupported() || achievementId == "levelCompleted")
    return;
  textDebug("SessionM logging action:" + achievementId);
  _sessionM.call("logAction", {achievementId});
  // Asked after the action is logged, so that a reward earned by it is found as well.
  if (!hasUnclaimedAchievement())
    return;
  if (playerClaimsRewards())
    present("ACHIEVEMENT");
  else
    textDebug("SessionM: The user isn't claiming rewards so we will stop showing during game play.");
}

void SessionMService::receiveGameState(const std::string& gameState) {
  if (!isSupported())
    return;
  _storeSprite->followGameState(gameState);
  if (gameState != protocol::MAIN_MENU)
    return;
  _storeSprite->setBadge(_sessionM.call("getUser")["unclaimedAchievementCount"].toInt());
  // The count of dismissals plays no part here: a waiting reward is presented at the main menu
  // even to a player who keeps closing them. The interstitial has its turn only when no reward
  // waits.
  if (hasUnclaimedAchievement())
    present("ACHIEVEMENT");
  else if (const auto& adManager = QVGameWrapper::instance().interstitialAdManager)
    adManager->showAd(gameState, true);
}

bool SessionMService::disableAds() {
  if (!isSupported() || !playerClaimsRewards() || !_sessionM.call("shouldDisplayBadge").toBool())
    return false;
  textDebug("SessionM: is telling game to skip the ad");
  return true;
}

void SessionMService::logAction() {
  if (isSupported())
    _sessionM.call("logAction", {"custom"});
}

void SessionMService::buildStoreButton() {
  _storeSprite = rt::make<StoreButton>("storeButton.png");
  listen(_storeSprite, rt::PointerEvent::CLICK, [this] {
    // A visit to the store clears the badge and the count of dismissals, so rewards may show
    // during play again.
    _storeSprite->setBadge(0);
    _rewardsClosed = 0;
    present("PORTAL");
  });
}

void SessionMService::listenToReports() {
  // These reports only reach the debug log. The captured pointer refers to a string literal and
  // stays valid after the loop.
  for (const char* code : {"sessionStateChanged", "userUpdated", "unclaimedAchievement", "activityDismissed",
                           "activityPresented", "activityUnavailable"})
    _sessionM.on(*this, code, [code](const std::string&) { textDebug(fmt::format("SessionM: {}", code)); });
  // Other types of action leave the count as it is.
  _sessionM.on(*this, "userAction", [this](const std::string& type) {
    if (type == "ACHIEVEMENT_DISMISSED")
      ++_rewardsClosed;
    else if (type == "ACHIEVEMENT_ENGAGED")
      _rewardsClosed = 0;
  });
}

bool SessionMService::playerClaimsRewards() const {
  // Counts of 0, 1 and 2 pass; the third dismissal in a row makes it 3 and ends the presentations
  // during play.
  return _rewardsClosed <= MOST_DISMISSALS;
}

bool SessionMService::hasUnclaimedAchievement() const {
  return !_sessionM.call("getUnclaimedAchievement").isNull();
}

} // namespace shell
