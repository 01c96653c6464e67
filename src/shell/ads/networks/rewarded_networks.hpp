#pragma once

#include "shell/ads/networks/sdk_network.hpp"

/// The rewarded networks that report their outcome to the reward manager by an event.
namespace shell {

/// Supersonic, which credits a video before it closes. It registers once the player's id is known.
class SupersonicAd final : public SdkNetwork {
public:
  SupersonicAd() : SdkNetwork("supersonic", "brinmoor.supersonic") {}

  bool isRewardedVideoAvailable(const RewardOffer&) override { return _rewardReady; }
  void showRewardedVideo() override;

private:
  void setUp() override;
  void start(const std::string& userId);
  void setReady(bool ready);
  void onCredited();
  void onClosed();

  bool _rewardReady = false;
  /// The video on screen has been credited.
  bool _completed = false;
};

/// AdColony's videos of one zone.
class AdColonyAd final : public SdkNetwork {
public:
  AdColonyAd();

  bool isRewardedVideoAvailable(const RewardOffer&) override { return hasVideo(); }
  void showRewardedVideo() override;

private:
  void setUp() override;
  bool hasVideo() const;

  std::string _zone;
  bool _supported = checkSupport();
};

/// Vungle, whose videos serve as interstitials too. One watched nearly to its end earns the reward.
class VungleAd final : public SdkNetwork {
public:
  VungleAd() : SdkNetwork("vungle", "brinmoor.vungle") {}

  bool isRewardedVideoAvailable(const RewardOffer&) override { return hasVideo(); }
  void showRewardedVideo() override;
  void showAd(const std::string& location) override;

private:
  void setUp() override;
  bool hasVideo() const;
  void onViewed(const std::string& times);

  bool _supported = checkSupport();
  bool _showingRewardedVideo = false;
};

/// AppLovin: interstitials that load on demand, and one preloaded rewarded video at a time.
class ApplovinAd final : public SdkNetwork {
public:
  ApplovinAd() : SdkNetwork("applovin", "brinmoor.appLovin") {}

  bool isRewardedVideoAvailable(const RewardOffer&) override;
  void showRewardedVideo() override;
  void showAd(const std::string& location) override;

private:
  void setUp() override;
  void onLoaded(const std::string& adType);
  void onLoadFailed(const std::string& code);
  void onReward(const std::string& description);

  bool _rewardVideoAvailable = false;
  /// An interstitial has been asked for, and has neither loaded nor failed.
  bool _adRequested = false;
};

/// Needs no network: its video is an overlay whose buttons choose the outcome.
class TestRewardVideoAd final : public AdNetworkBase {
public:
  TestRewardVideoAd() : AdNetworkBase("testRewardVideoAd") {}

  bool isRewardedVideoAvailable(const RewardOffer&) override { return true; }
  void showRewardedVideo() override;

private:
  void setUp() override { serveRewardedVideos(); }
};

} // namespace shell
