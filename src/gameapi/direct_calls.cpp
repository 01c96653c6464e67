/*
 * Wraps the methods that the shell offers for direct calls. Each function passes a method name and
 * its arguments to `call`, which finds the method on the shell's wrapper object and runs it before
 * returning. The result is converted to a bool or an optional text, or dropped, so functions that
 * return nothing give no sign of a missing method. `call` insists on an instance but, unlike
 * `send`, does not itself wait for the handshake.
 */
#include "gameapi/connection.hpp"
#include "gameapi/qv_game_api.hpp"
#include "runtime/core/runtime.hpp"

#include <fmt/core.h>

namespace gameapi {

bool QVGameAPI::isPackageInstalled(std::string_view packageId) {
  rt::trace(fmt::format("[QVGameAPI] Checking if package is installed: {}", packageId));
  // A missing method gives null, which reads as false, so false can also mean that the shell could
  // not answer.
  return call("isPackageInstalled", {packageId}).toBool();
}

bool QVGameAPI::usingGameServices() {
  return call("usingGameServices").toBool();
}

std::optional<std::string> QVGameAPI::getGameServicesName() {
  // An empty optional means no text came back, which differs from an empty name.
  return textOf(call("getGameServicesName"));
}

void QVGameAPI::displayScoreboard(std::string_view scoreboardId) {
  call("displayScoreboard", {scoreboardId});
}

void QVGameAPI::hideScoreboard() {
  call("hideScoreboard");
}

void QVGameAPI::submitScore(std::string_view scoreboardId, double score, std::string_view extra) {
  // The score travels as a double, which holds whole numbers exactly up to 2^53.
  call("submitScore", {scoreboardId, score, extra});
}

void QVGameAPI::grantAchievement(std::string_view achievementId) {
  call("grantAchievement", {achievementId});
}

void QVGameAPI::showAchievements() {
  call("showAchievements");
}

bool QVGameAPI::hasAchievement(std::string_view achievementId) {
  return call("hasAchievement", {achievementId}).toBool();
}

void QVGameAPI::initChartBoost(std::string_view appId, std::string_view appSignature) {
  call("initChartBoost", {appId, appSignature});
}

void QVGameAPI::chartBoostShowInterstitial(std::string_view location) {
  call("chartBoostShowInterstitial", {location});
}

void QVGameAPI::chartBoostShowMoreApps() {
  call("chartBoostShowMoreApps");
}

void QVGameAPI::show3rdPartyAd(std::string_view location, std::string_view extraData) {
  // The shell knows this method under another name than the function's.
  call("showAdvertisement", {location, extraData});
}

std::optional<std::string> QVGameAPI::getFilePath(std::string_view filename) {
  return textOf(call("getFilePath", {filename}));
}

std::optional<std::string> QVGameAPI::getConfigVariable(std::string_view varName) {
  // `textOf` converts nothing, so a variable that arrives as a number or a bool gives an empty
  // optional.
  return textOf(call("getConfigVariable", {varName}));
}

bool QVGameAPI::isRewardedVideoAvailable(std::string_view videoType, std::string_view videoTitle,
                                         std::string_view bonusOffer, std::string_view bonusConfirmation) {
  // An unknown type throws before the shell is asked; the other three texts are passed on
  // unchecked.
  if (videoType != REWARD_VIDEO_STANDARD && videoType != REWARD_VIDEO_ACHIEVEMENT &&
      videoType != REWARD_VIDEO_HELP)
    throw rt::Error(
        fmt::format("Vide type:{} is invalid.  It must be QVGameAPI.REWARD_VIDEO_STANDARD, "
                    "QVGameAPI.REWARD_VIDEO_ACHIEVEMENT or videoType!=QVGameAPI.REWARD_VIDEO_HELP",
                    videoType));
  return call("isRewardedVideoAvailable", {videoType, videoTitle, bonusOffer, bonusConfirmation}).toBool();
}

void QVGameAPI::requestRewardedVideo() {
  // Passes no type, so `isRewardedVideoAvailable` has to be called first to choose one.
  call("requestRewardedVideo");
}

void QVGameAPI::initPocketChange(std::string_view id) {
  call("initPocketChange", {id});
}

void QVGameAPI::showRewardScreen() {
  call("showRewardScreen");
}

void QVGameAPI::showShopScreen() {
  call("showShopScreen");
}

void QVGameAPI::showMorePocketChangeGames() {
  call("showMorePocketChangeGames");
}

void QVGameAPI::scheduleLocalNotification(double seconds, std::string_view title, std::string_view message) {
  // The delay is passed on as given, fractions included.
  call("scheduleLocalNotification", {seconds, title, message});
}

void QVGameAPI::reportGameState(std::string_view currentGameState) {
  // Not compared with the `GAMESTATE_` constants, so a misspelt state raises no error here.
  call("reportGameState", {currentGameState});
}

void QVGameAPI::showRewardsOverlay(std::string_view location, std::string_view extraData) {
  // No record is kept of whether the overlay is up, so repeated calls are passed on too.
  call("showRewardsOverlay", {location, extraData});
}

void QVGameAPI::hideRewardsOverlay() {
  call("hideRewardsOverlay");
}

} // namespace gameapi
