#pragma once

#include "shell/ads/ad_network_base.hpp"
#include "shell/ads/network_weights.hpp"

namespace shell {

/// The shell's own interstitial manager: passes each request through its gates, chooses a network by the
/// server's weights, and tries a few others when that one fails.
class InterstitialAdManager final : public IInterstitialAdManager {
public:
  InterstitialAdManager();

  void showAd(const std::string& location, bool forcedView = false) override;
  /// A state that the setting `gta` lists is a request of its own.
  void receiveGameState(const std::string& gameState) override;
  void includeAdProvider(rt::Ref<AdNetworkBase> adProvider) override;
  void showBackupAd() override;

  bool isSupportsMoreGames() { return moreGamesProvider() != nullptr; }
  void showMoreGames();

private:
  void requestWeights();
  bool passesGates(bool forcedView);
  bool takesSkip();
  bool givesWayToNewsletter() const;

  AdNetworkBase& chooseProvider() const;
  AdNetworkBase* findProvider(const std::string& networkName) const;
  AdNetworkBase& providerOrDefault(const std::string& networkName) const;
  AdNetworkBase* drawBackup() const;
  void showBackupByPosition();
  AdNetworkBase* moreGamesProvider();

  /// In random order.
  std::vector<rt::Ref<AdNetworkBase>> _adProviders;
  /// The first to register; it stands in for any name that no adapter carries.
  rt::Weak<AdNetworkBase> _defaultProvider;
  NetworkWeights _weights;
  double _adSkipCount;
  int _adCount = 0;

  rt::Weak<AdNetworkBase> _currentNetwork;
  std::string _lastLocation;
  std::vector<std::string> _failedNetworks;
  std::size_t _backupCount = 0;
};

} // namespace shell
