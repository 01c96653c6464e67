#pragma once

#include "shell/ads/mediation/placement.hpp"

namespace shell {

class RavlinEvent;

/// Leaves rewarded videos to the mediation library and turns its reports into messages to the game. It
/// also offers the library's advert box, more-games screen and other services.
class RewardAdManagerRavlin final : public IRewardAdManager {
public:
  /// The shell's reward manager when it is this one, or else null.
  static RewardAdManagerRavlin* active();

  /// Sets the placements up as the setting `zbq` says. Throws unless the interstitial manager is the
  /// mediation library's too.
  RewardAdManagerRavlin();

  bool isRewardedVideoAvailable(const RewardOffer& offer) override;
  bool isRewardedVideoAvailableFiltered(const std::string& videoType, const FilterName& filter) override;
  void requestRewardedVideo() override;
  void requestRewardedVideoFiltered(const std::string& videoType, const FilterName& filter) override;
  void supplyRewardUI(rt::Function showFunction) override { _customUIFunction = std::move(showFunction); }
  void listenForCurrencyEvent(rt::Function function) override { _currencyFunction = std::move(function); }
  void customOptIn(bool optIn) override;
  void customOptInFiltered(bool optIn, const FilterName& filter) override;
  void showCurrencyOffer() override { _ravlin.reportAchievement("offer_wall"); }

  /// Shows the library's advert box with its top-left corner at that point of the design frame.
  void showNativeAd(int x, int y);
  /// The corners are fractions of the screen's width and height.
  void showNativeOverlayAd(double x1, double y1, double x2, double y2, bool showDebug);
  void showNextNativeAd() { _ravlin.advanceAdOverlay(); }
  void removeNativeAd() { _ravlin.hideAdOverlay(OVERLAY_ANIMATION_MS); }

  void showMoreGames() { _ravlin.showMoreGames(); }
  /// `zone` is JSON: a number, or a text in its quotes.
  void changeMediabrixZone(const std::string& placement, const std::string& rewardTitle,
                           const std::string& rewardText, bool useCustomUI, const std::string& zone);
  void registerForNotifications() { _ravlin.enablePushNotifications(); }
  void reportGameState(const std::string& state) { _ravlin.enterGameScreen(state, true); }

private:
  static constexpr int OVERLAY_ANIMATION_MS = 100;

  void setUpPlacements();
  void setHelperTexts(const Ravlin::Text& title, const Ravlin::Text& reward, bool useGameGUI);
  void subscribe(const Placement& placement);
  void subscribeInterstitialManager();
  void onCurrencyGranted(const RavlinEvent& event);

  bool& readiness(const Placement& placement, const FilterName& filter);
  bool isReady(const FilterName& filter);
  std::string networkName(const Placement& placement, const FilterName& filter);
  void request(const Placement& placement, const FilterName& filter, const FilterName& guiFilter);
  void show(const Placement& placement, const FilterName& filter);

  Ravlin& _ravlin = Ravlin::getInstance();
  rt::Ref<rt::EventDispatcher> _eventDispatcher = rt::make<rt::EventDispatcher>();
  bool _readyReward = false;
  bool _readyHelp = false;
  bool _readyStandard = false;
  bool _readyStandard2 = false;
  rt::Function _customUIFunction;
  rt::Function _currencyFunction;
  std::string _currentVideoType;
  std::string _currentVideoTitle;
  std::string _currentProvider;
  /// Since the last request.
  bool _rewardGranted = false;
};

} // namespace shell
