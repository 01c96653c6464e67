/*
 * Gives the adapters their common ground: each keeps its network's name for logs and analytics,
 * and hands itself to a manager by the serve calls.
 */
#include "shell/ads/ad_network_base.hpp"

#include "shell/ads/surroundings.hpp"

namespace shell {

AdNetworkBase::AdNetworkBase(std::string_view networkName) : _networkName(networkName) {
  textDebug("Created Ad Provider:" + _networkName);
}

void AdNetworkBase::showAd(const std::string& location) {
  textDebug("Showing ad in location:" + location + " using provider:" + _networkName);
}

void AdNetworkBase::serveInterstitials() {
  interstitialAdManager().includeAdProvider(rt::ref(this));
}

// The flag is set before the manager receives the adapter, so it is already true when the manager
// looks.
void AdNetworkBase::serveRewardedVideos() {
  _supportsRewardedVideo = true;
  rewardAdManager().includeAdProvider(rt::ref(this));
}

void AdNetworkBase::track(const std::string& prefix) const {
  trackEvent(prefix + _networkName);
}

} // namespace shell
