/*
 * Forwards the ad code's common requests to the game wrapper, the settings and the tracking
 * manager. The wrapper's manager pointers are checked on each call, so callers get a usable
 * reference or an exception.
 */
#include "shell/ads/surroundings.hpp"

#include "shell/services/tracking_manager.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

namespace shell {

IInterstitialAdManager& interstitialAdManager() {
  const auto& manager = QVGameWrapper::instance().interstitialAdManager;
  return manager ? *manager : throw rt::Error("There is no interstitial manager.");
}

IRewardAdManager& rewardAdManager() {
  const auto& manager = QVGameWrapper::instance().rewardAdManager;
  return manager ? *manager : throw rt::Error("There is no reward manager.");
}

std::string setting(std::string_view key) {
  return ALSettings::getSetting(key).value_or("");
}

std::string subSetting(std::string_view key, std::string_view name) {
  return ALSettings::getSubSetting(key, name).value_or("");
}

void notifyGame(std::string_view message) {
  QVGameWrapper::instance().notifyGame(message);
}

void trackEvent(const std::string& name) {
  TrackingManager::instance().trackCustomEvent(name);
}

// Step "showOptIn" of type "coins" on hyprmx gives "rewardStats-showOptIn-hyprmx" and
// "rewardStats-showOptIn-coins-hyprmx".
void trackRewardStep(const std::string& step, const std::string& videoType, const std::string& network) {
  trackEvent("rewardStats-" + step + "-" + network);
  trackEvent("rewardStats-" + step + "-" + videoType + "-" + network);
}

} // namespace shell
