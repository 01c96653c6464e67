#pragma once

#include "shell/ads/ad_managers.hpp"

namespace shell {

/// The adapter of one ad network, as the managers see it. It registers itself with those that it serves.
class AdNetworkBase : public rt::Object {
public:
  explicit AdNetworkBase(std::string_view networkName);

  /// The name by which servers weigh and order the networks, and which analytics events carry.
  const std::string& networkName() const { return _networkName; }
  bool supportsRewardedVideo() const { return _supportsRewardedVideo; }

  /// An adapter that cannot show one asks the interstitial manager for a backup, at once or later.
  virtual void showAd(const std::string& location);
  /// Ends in one `videoSuccess` or `videoFail` of the reward manager, unless `includesRewardUI`.
  virtual void showRewardedVideo() {}
  /// May be asked more than once for one offer.
  virtual bool isRewardedVideoAvailable(const RewardOffer&) { return false; }
  /// Whether the network has opt-in and result screens of its own; its adapter then tells the game the
  /// outcome itself.
  virtual bool includesRewardUI() const { return false; }
  virtual bool isSupportsMoreGames() const { return false; }
  virtual void showMoreGames() {}
  virtual void receiveGameState(const std::string& /*gameState*/) {}
  virtual void pause() {}
  virtual void resume() {}

protected:
  /// These register with a manager, and throw when there is none.
  void serveInterstitials();
  void serveRewardedVideos();

  /// Records the analytics event that is the prefix followed by the network's name.
  void track(const std::string& prefix) const;

private:
  std::string _networkName;
  bool _supportsRewardedVideo = false;
};

} // namespace shell
