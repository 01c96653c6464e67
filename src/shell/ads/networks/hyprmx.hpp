#pragma once

#include "shell/ads/ad_network_base.hpp"
#include "shell/ads/networks/hyprmx_extension.hpp"

namespace shell {

/// HyprMX's rewarded offers, which have to be polled for. It registers once the player's id is known.
class HyprMX final : public AdNetworkBase {
public:
  HyprMX() : HyprMX(rt::make<HyprMXExtension>()) {}

  bool isRewardedVideoAvailable(const RewardOffer&) override { return _rewardReady; }
  void showRewardedVideo() override;
  void pause() override { _retryTimer.cancel(); }
  void resume() override;

private:
  explicit HyprMX(rt::Ref<HyprMXExtension> extension)
      : AdNetworkBase("hyprmx"), _hyprmxExtension(std::move(extension)) {}

  void setUp() override;
  void start(const std::string& userId);
  void subscribe();
  void poll();
  void setReady(bool ready, const std::string& eventPrefix);
  void pollLater(rt::Task& timer, double seconds);

  rt::Ref<HyprMXExtension> _hyprmxExtension;
  bool _rewardReady = false;
  /// For a missing offer, and for one that is ready but may go stale.
  rt::Task _retryTimer;
  rt::Task _longRetryTimer;
};

} // namespace shell
