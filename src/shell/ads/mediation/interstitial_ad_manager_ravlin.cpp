/*
 * Passes every request straight to the mediation library, with the location used for the log alone
 * and the forced view ignored. The library's later news of a dismissal or failure goes on to the
 * game, while availability is just logged.
 */
#include "shell/ads/mediation/interstitial_ad_manager_ravlin.hpp"

#include "shell/ads/surroundings.hpp"

namespace shell {

void InterstitialAdManagerRavlin::showAd(const std::string& location, bool) {
  textDebug("InterstitialAdManagerRavlin: showing an interstitial at " + location);
  _ravlin.showInterstitialAd();
}

void InterstitialAdManagerRavlin::onInterstitialAdsAvailable() {
  textDebug("InterstitialAdManagerRavlin: interstitials are available");
}

void InterstitialAdManagerRavlin::onInterstitialAdDismissed() {
  textDebug("InterstitialAdManagerRavlin: the interstitial was dismissed");
  notifyGame(protocol::INTERSTITIAL_DISMISSED);
}

void InterstitialAdManagerRavlin::onInterstitialAdFailed() {
  textDebug("InterstitialAdManagerRavlin: the interstitial failed");
  notifyGame(protocol::INTERSTITIAL_FAILED);
}

} // namespace shell
