#pragma once

#include "shell/ads/ad_managers.hpp"
#include "shell/ads/mediation/ravlin.hpp"

namespace shell {

/// Leaves every interstitial to the mediation library: no gates, no networks and no backups of its own.
class InterstitialAdManagerRavlin final : public IInterstitialAdManager {
public:
  void showAd(const std::string& location, bool forcedView = false) override;

  /// The reward manager, which holds the library's dispatcher, subscribes these.
  void onInterstitialAdsAvailable();
  void onInterstitialAdDismissed();
  void onInterstitialAdFailed();

private:
  Ravlin& _ravlin = Ravlin::getInstance();
};

} // namespace shell
