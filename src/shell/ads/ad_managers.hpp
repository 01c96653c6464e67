#pragma once

#include "runtime/core/object.hpp"
#include "runtime/core/value.hpp"

#include <optional>
#include <string>

namespace shell {

class AdNetworkBase;

/// What a reward is for: a plain bonus, a success, or the rescue of a player who is stuck.
inline constexpr std::string_view REWARD_VIDEO_STANDARD = "standard";
inline constexpr std::string_view REWARD_VIDEO_ACHIEVEMENT = "achievement";
inline constexpr std::string_view REWARD_VIDEO_HELP = "help";

/// What the game would give for a watched video.
struct RewardOffer {
  /// In place of a text, asks for the default one.
  static constexpr const char* REPLACE = "replace";

  std::string videoType = REPLACE;
  std::string videoTitle = REPLACE;
  std::string bonusOffer = REPLACE;
  std::string bonusConfirmation = REPLACE;
};

using FilterName = std::optional<std::string>;

/// Decides whether an interstitial is shown, and by which network.
class IInterstitialAdManager : public rt::Object {
public:
  /// `forcedView` overrules a game service that asks for no adverts, and nothing else.
  virtual void showAd(const std::string& location, bool forcedView = false) = 0;
  virtual void receiveGameState(const std::string& /*gameState*/) {}
  virtual void gameEnd() {}
  virtual void includeAdProvider(rt::Ref<AdNetworkBase> /*adProvider*/) {}
  /// For an adapter: the network that was chosen last has nothing to show.
  virtual void showBackupAd() {}
};

/// Offers videos in return for a reward. The game asks whether one is available and then requests it; the
/// outcome reaches the game later, as a message.
class IRewardAdManager : public rt::Object {
public:
  /// Keeps the offer for the request that follows.
  virtual bool isRewardedVideoAvailable(const RewardOffer& offer) = 0;
  virtual bool isRewardedVideoAvailableFiltered(const std::string& /*videoType*/, const FilterName&) {
    return false;
  }
  virtual void pause() {}
  virtual void resume() {}
  virtual void requestRewardedVideo() = 0;
  virtual void requestRewardedVideoFiltered(const std::string& /*videoType*/, const FilterName&) {}
  /// The game's own opt-in, which is called with the type and the title and answers through `customOptIn`.
  virtual void supplyRewardUI(rt::Function showFunction) = 0;
  /// The function is called with each amount of currency that is granted.
  virtual void listenForCurrencyEvent(rt::Function /*currencyFunction*/) {}
  virtual void customOptIn(bool optIn) = 0;
  virtual void customOptInFiltered(bool /*optIn*/, const FilterName&) {}
  virtual void includeAdProvider(rt::Ref<AdNetworkBase> /*adProvider*/) {}
  /// For an adapter: how the video that it was asked to show has ended.
  virtual void videoSuccess() {}
  virtual void videoFail() {}
  virtual void showCurrencyOffer() {}
};

} // namespace shell
