/*
 * Passes scores and achievements to the platform's GameCircle bridge as named calls. The setting
 * `agc` is read when the object is constructed and decides which features initialize asks for;
 * setUp then registers the service with GameServicesManager.
 */
#include "shell/services/amazon_game_circle_service.hpp"

#include "runtime/core/strings.hpp"
#include "shell/services/game_services_manager.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"

#include <cmath>

namespace shell {
namespace {

constexpr int PERCENT_COMPLETE = 100;

} // namespace

bool AmazonGameCircleService::isWanted(std::string_view feature) {
  // A substring match that ignores the setting's case: "Leaderboards,Whispersync" turns those two
  // on and leaves achievements off.
  return rt::contains(rt::toLower(ALSettings::getSetting("agc").value_or("")), feature);
}

void AmazonGameCircleService::setUp() {
  initialize();
  GameServicesManager::addProvider(rt::ref(this));
}

void AmazonGameCircleService::initialize() {
  std::vector<std::string> features;
  if (hasAchievements)
    features.emplace_back("Achievements");
  if (hasLeaderboards)
    features.emplace_back("Leaderboards");
  if (hasWhispersync)
    features.emplace_back("Whispersync");
  textDebug("Creating game circle with features:" + rt::join(features, ","));

  // Both listeners are in place before "create" is called, so its answer cannot be missed.
  _gameCircle.on(*this, "serviceReady",
                 [](const std::string& report) { textDebug("Gamecircle is ready to be used." + report); });
  _gameCircle.on(*this, "serviceNotReady",
                 [](const std::string& report) { textDebug("Gamecircle NOT READY" + report); });
  _gameCircle.call("create", rt::List(features.begin(), features.end()));
}

void AmazonGameCircleService::displayScoreboard(const std::string& scoreboardId) {
  textDebug("Showing Leaderboard:" + scoreboardId);
  _gameCircle.call("showLeaderboards");
}

void AmazonGameCircleService::submitScore(const std::string& scoreboardId, double score, const std::string&) {
  // The fraction is cut off, not rounded: 99.9 is submitted as 99.
  _gameCircle.call("submitScore", {scoreboardId, std::trunc(score)});
}

void AmazonGameCircleService::grantAchievement(const std::string& achievementId) {
  // Reports full progress in one step, so an achievement is never sent as partly done.
  _gameCircle.call("updateAchievement", {achievementId, PERCENT_COMPLETE});
}

} // namespace shell
