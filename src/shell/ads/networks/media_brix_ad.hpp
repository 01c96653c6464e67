#pragma once

#include "shell/ads/networks/sdk_network.hpp"

namespace shell {

/// MediaBrix, which has opt-in and reward screens of its own and so tells the game the outcome itself. It
/// keeps one offer loaded in each of two zones: rewards for achievements, and rescues.
class MediaBrixAd final : public SdkNetwork {
public:
  MediaBrixAd() : SdkNetwork("mediabrix", "brinmoor.mediaBrix") {}

  /// Reads the setting `mbr` and starts the SDK.
  void init();

  bool includesRewardUI() const override { return true; }
  /// Chooses the zone for the next show. The offer's texts go out with the next load.
  bool isRewardedVideoAvailable(const RewardOffer& offer) override;
  void showRewardedVideo() override;

  /// How many offers the player counts as having skipped: the more, the rarer the next ones. An earned
  /// rescue takes one off. Declining does not add to it, so that saying no once never costs a rescue.
  int skipCount = 0;

private:
  using Text = std::optional<std::string>;

  struct Zone {
    /// What the setting's `mode` calls it.
    const char* mode;
    const char* name;
    /// The prefixes of its analytics events.
    struct {
      const char* loading;
      const char* ready;
      const char* showing;
      const char* success;
      const char* declined;
    } events;
    bool isReady = false;
    /// The offer on screen has been confirmed as earned.
    bool earned = false;
  };

  void setUp() override { serveRewardedVideos(); }
  std::string readSettings();
  Zone* zoneNamed(const std::string& name);
  Zone* currentZone();
  bool holdsOfferBack() const;
  rt::Record variables(const Zone& zone) const;
  void load(const Zone& zone);
  void startRetryTimer();

  void onStarted();
  void onReady(const std::string& zoneName);
  void onUnavailable(const std::string& zoneName);
  void onRewardConfirmed(const std::string& zoneName);
  void onClosed(const std::string& zoneName);
  void onActivate();
  void onDeactivate();

  Zone _rewards{
      "rewards",
      "Android_Rewards",
      {"loadingRewardAd-", "rewardVideoReady-", "showingRewardVideo-", "rewardSuccess-", "rewardDeclined-"}};
  Zone _rescue{"rescue",
               "Android_Rescue",
               {"loadingViewsRescueVideo-", "viewAdReady-", "showingViewsRescueVideo-", "rescueViewSuccess-",
                "rescueViewdDeclined-"}};
  Text _achievementText = "Level Complete!";
  Text _rewardText = "Unlock Next Level For Free!";
  Text _rescueTitle = "Title";
  Text _rescueText = "Unlock to keep playing!";
  /// Which zones are served: one zone's mode, or "both".
  std::string _supportMode = "rewards";
  std::string _currentMode;
  rt::Task _retryTimer;
};

} // namespace shell
