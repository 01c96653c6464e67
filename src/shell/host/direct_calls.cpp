/*
 * Fills the table of functions that a game can call directly, and holds several of the calls
 * behind it. Unlike the commands sent through the callback, these can return a value and do not
 * pass through the signaller. The largest, reportGameState, spreads one state over adverts,
 * achievements, overlays and game services; AppController uses it too, when the more-games page
 * opens and closes.
 */
#include "shell/ads/mediation/reward_ad_manager_ravlin.hpp"
#include "shell/device/file_storage.hpp"
#include "shell/device/zudi.hpp"
#include "shell/host/app_controller.hpp"
#include "shell/host/game_wrapper.hpp"
#include "shell/overlays/overlay_manager.hpp"
#include "shell/services/quick_launch_manager.hpp"
#include "shell/services/retention_manager.hpp"
#include "shell/settings/game_config.hpp"
#include "shell/startup/debug_log.hpp"
#include "shell/startup/qv_game_wrapper.hpp"
#include "shell/store/app_context.hpp"

#include <fmt/core.h>

namespace shell {

// Runs once, from the constructor, before any game is loaded; connectTo later hands the same table
// to the game. The functions keep the wrapper's address, so the wrapper has to outlive whoever
// calls them.
void GameWrapper::offerHostCalls(rt::DynamicObject& api) {
  api.method("reportGameState", [this](const std::string& gameState) { reportGameState(gameState); });
  api.method("isPackageInstalled", bound(&GameWrapper::isPackageInstalled));
  api.method("addFakePackageId", bound(&GameWrapper::addFakePackageId));
  api.method("getFilePath", [](const std::string& filename) { return FileStorage::getFilePath(filename); });
  api.method("getConfigVariable", [](const std::string& name) { return GameConfig::get(name); });
  api.method("getDeviceId", &getDeviceId);
  api.method("scheduleLocalNotification", bound(&GameWrapper::scheduleLocalNotification));
  api.method("showMorePocketChangeGames", [this] { _appController->showMorePocketChangeGames(); });
  api.method("onOpenAppPurchasePage", bound(&GameWrapper::onOpenAppPurchasePage));
  api.method("loadGame", bound(&GameWrapper::loadGame));
  api.method("shutdownGame", bound(&GameWrapper::shutdownGame));
  // Takes a string of its own and lends notifyGame a view of it for the length of the call.
  api.method("notifyGame", [this](const std::string& event) { notifyGame(event); });
  api.method("onDSOReady", [this] { onDSOReady(); });
  api.method("onDSOFailed", [this] { onDSOFailed(); });
}

// Passes the state on in a fixed order, and a state may match more than one step. GAME_END, for
// instance, reaches the interstitial manager twice: first as gameEnd(), then through
// receiveGameState with the rest. Managers that are not set up are passed over.
void GameWrapper::reportGameState(std::string_view gameState) {
  logTwice(fmt::format("Game state is:{}", gameState));
  if (gameState == protocol::MAIN_MENU && GameConfig::get("showAdOnMainMenu") == "true")
    showAdvertisement("main_menu_auto_ad");
  // A reference to the document's own field, so the second test further down sees the manager as
  // it is by then.
  const auto& interstitials = QVGameWrapper::instance().interstitialAdManager;
  if (interstitials && gameState == protocol::GAME_END)
    interstitials->gameEnd();
  if (gameState == protocol::LEVEL_END)
    grantAchievement(std::string(gameState));
  if (auto* mediation = RewardAdManagerRavlin::active())
    mediation->reportGameState(std::string(gameState));
  RetentionManager::instance().receiveGameState(gameState);
  if (interstitials)
    interstitials->receiveGameState(std::string(gameState));
  OverlayManager::instance().checkOverlaysWithGameLocation(std::string(gameState));
  textDebug("Checking Quicklaunch Manager");
  QuickLaunchManager::instance().checkOverlaysWithGameLocation(gameState);
  if (gameServicesAPI) {
    textDebug("Passing the game state to GameServices of:" + gameServicesAPI->getName());
    gameServicesAPI->receiveGameState(std::string(gameState));
  }
  textDebug("End of receive game state.");
}

// An empty identifier becomes "Unknown", so the game always has some text to work with.
std::string GameWrapper::getDeviceId() {
  const std::string id = ZUDI::getZUDI();
  return id.empty() ? "Unknown" : id;
}

bool GameWrapper::isPackageInstalled(const std::string& packageId) {
  textDebug("Looking for package:" + packageId);
  const bool found = _packages.has(packageId);
  textDebug(found ? "found it" : "not found");
  return found;
}

void GameWrapper::logTwice(const std::string& line) const {
  log(line);
  textDebug(line);
}

bool GameWrapper::isDesktop() const {
  return _context->platform == PlatformType::DESKTOP;
}

// The text is stored before the overlays are checked, so that an overlay which reads
// "testingMessage" finds this message. It replaces the one before.
void GameWrapper::showTestMessage(const std::string& text) const {
  GameConfig::set("testingMessage", text);
  OverlayManager::instance().checkOverlaysWithGameLocation("message");
}

} // namespace shell
