#pragma once

#include "shell/ads/ad_network_base.hpp"
#include "shell/ads/reward_overlays.hpp"

namespace shell {

/// The shell's own rewarded-video manager: takes the first network, in an order of priority, that has a
/// video ready, lets the player opt in, and tells the game and the player how it ended.
class RewardAdManager final : public IRewardAdManager {
public:
  RewardAdManager();

  bool isRewardedVideoAvailable(const RewardOffer& offer) override;
  void pause() override;
  void resume() override;
  /// Serves the last availability query, once.
  void requestRewardedVideo() override;
  void supplyRewardUI(rt::Function showFunction) override;
  void customOptIn(bool optIn) override;
  void includeAdProvider(rt::Ref<AdNetworkBase> adProvider) override;
  void videoSuccess() override;
  void videoFail() override;

private:
  void requestOrder();
  void readOrder(const std::string& reply);
  rt::Ref<AdNetworkBase> getRewardedVideoProvider() const;
  void userOptIn();
  void userCancel();
  void startVideo();
  void finish(std::string_view message, void (RewardOverlays::*showResult)());

  /// In the order of their registration.
  std::vector<rt::Ref<AdNetworkBase>> _adProviders;
  std::vector<std::string> _rewardedAdPriorityList;
  /// Chosen by a query, and forgotten when its video starts.
  rt::Ref<AdNetworkBase> _rewardedVideoProvider;
  RewardOffer _offer{.videoType = ""};
  /// From a claim on the opt-in movie until the outcome, or until a cancel has taken the movie away.
  bool _videoUnderWay = false;
  rt::Function _showOptInFunction;
  rt::Ref<RewardOverlays> _overlays;
};

} // namespace shell
