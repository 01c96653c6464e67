/*
 * Runs rewarded videos through `Ravlin`: the constructor configures the placements and subscribes
 * to reports, which then keep the readiness flags up to date. The game first asks whether a video
 * is available, which also records the current video type, and then requests it. A request either
 * shows the video at once or calls the game's own opt-in screen, whose answer comes back through
 * `customOptIn` or `customOptInFiltered`. Reports of the outcome become analytics events and
 * messages to the game.
 */
#include "shell/ads/mediation/reward_ad_manager_ravlin.hpp"

#include "shell/ads/mediation/interstitial_ad_manager_ravlin.hpp"
#include "shell/ads/mediation/ravlin_event.hpp"
#include "shell/ads/surroundings.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

#include <fmt/core.h>

#include <charconv>

namespace shell {
namespace {

constexpr rt::Rect LANDSCAPE_BOX{0, 0, 300, 250};
// Wider than the landscape box by 100 and shifted left by 50, so both have the same centre line:
// at x = 100 they span 50 to 450 and 100 to 400, centred on 250.
constexpr rt::Rect PORTRAIT_BOX{-50, 0, 400, 250};

Ravlin::Text option(const char* name) {
  return ALSettings::getSubSetting("zbq", name);
}

/// An absent name, as analytics events spell it.
std::string spelt(const Ravlin::Text& name) {
  return name.value_or("null");
}

} // namespace

// The cast gives null both when no manager is set and when it is of another class.
RewardAdManagerRavlin* RewardAdManagerRavlin::active() {
  return dynamic_cast<RewardAdManagerRavlin*>(QVGameWrapper::instance().rewardAdManager.get());
}

RewardAdManagerRavlin::RewardAdManagerRavlin() {
  setUpPlacements();
  listen(_eventDispatcher, RavlinEvent::RAVLIN_VIRTUAL_CURRENCY_GRANTED,
         &RewardAdManagerRavlin::onCurrencyGranted);
  for (const Placement& placement : Placement::all())
    subscribe(placement);
  subscribeInterstitialManager();
  // Handed over after the listeners are in place, so no report can reach this dispatcher before
  // someone listens.
  _ravlin.setEventDispatcher(_eventDispatcher);
}

void RewardAdManagerRavlin::setUpPlacements() {
  // Only the exact text "true" switches an option on; an absent option compares unequal and counts
  // as off.
  const bool useGameGUI = option("customUI") == "true";
  if (option("includeSuccess") == "true") {
    if (const auto keywords = option("successFilter"))
      _ravlin.filterSuccessAds(std::nullopt, keywords);
    _ravlin.setSuccessAdsAutoMode(option("successTitle"), option("successText"), useGameGUI);
  }
  if (option("includeHelper") == "true") {
    if (const auto keywords = option("helperFilter"))
      _ravlin.filterHelperAds(std::nullopt, keywords);
    setHelperTexts(option("helperTitle"), option("helperText"), useGameGUI);
  }
  if (option("includeNeutral") == "true") {
    if (const auto keywords = option("neutralFilter"))
      _ravlin.filterNeutralAds(Placement::FIRST_NEUTRAL, keywords);
    _ravlin.setNeutralAdsAutoMode(option("neutralTitle"), option("neutralText"), useGameGUI);
  }
  // Needs its keywords as well as its switch, whereas for the kinds above the switch alone is
  // enough and keywords are optional.
  if (const auto keywords = option("secondNeutralFilter");
      keywords && option("includeSecondNeutral") == "true")
    _ravlin.filterNeutralAds(Placement::SECOND_NEUTRAL, keywords);
  // Sent even when no kind is included.
  _ravlin.rewardedAdSetupComplete();
}

void RewardAdManagerRavlin::setHelperTexts(const Ravlin::Text& title, const Ravlin::Text& reward,
                                           bool useGameGUI) {
  _ravlin.setHelperAdsAutoMode(title, "Reward:", reward, "OK", useGameGUI);
}

// The handlers keep a reference to the placement, so it must live as long as they can be called.
void RewardAdManagerRavlin::subscribe(const Placement& placement) {
  const auto on = [this](std::string_view type, auto handler) {
    listen(_eventDispatcher, type, [handler](const RavlinEvent& event) {
      textDebug("RewardAdManagerRavlin: " + event.type());
      handler(event.param);
    });
  };
  // Captured by value in the handlers below, because they run long after this function has
  // returned.
  const auto report = [](const char* outcome, const char* label, std::string_view message) {
    trackEvent(fmt::format("{}-ravlin-{}", outcome, label));
    notifyGame(message);
  };

  on(placement.events.ready, [this, &placement](auto& filter) { readiness(placement, filter) = true; });
  on(placement.events.unavailable,
     [this, &placement](auto& filter) { readiness(placement, filter) = false; });
  // Whether a dismissal counts as success depends on a grant having come first: grant then
  // dismissal sends the complete and the dismissed message, a dismissal alone sends the fail
  // message.
  on(placement.events.dismissed, [this, &placement, report](auto&) {
    report("rewardDismissed", placement.label,
           _rewardGranted ? protocol::REWARD_VIDEO_DISMISSED : protocol::REWARD_VIDEO_FAIL);
  });
  on(placement.events.failed,
     [&placement, report](auto&) { report("rewardFail", placement.label, protocol::REWARD_VIDEO_FAIL); });
  on(placement.events.granted, [this, &placement, report](auto&) {
    _rewardGranted = true;
    report("rewardComplete", placement.grantedLabel, protocol::REWARD_VIDEO_COMPLETE);
  });
}

void RewardAdManagerRavlin::subscribeInterstitialManager() {
  using Manager = InterstitialAdManagerRavlin;
  auto* manager = dynamic_cast<Manager*>(&interstitialAdManager());
  if (!manager)
    throw rt::Error("The interstitial manager is not the mediation library's.");
  // The interstitial manager has to listen on this object's dispatcher, because `Ravlin` holds
  // just one and it is this one.
  manager->listen(_eventDispatcher, RavlinEvent::RAVLIN_INTERSTITIAL_ADS_AVAILABLE,
                  &Manager::onInterstitialAdsAvailable);
  manager->listen(_eventDispatcher, RavlinEvent::RAVLIN_INTERSTITIAL_AD_DISMISSED,
                  &Manager::onInterstitialAdDismissed);
  manager->listen(_eventDispatcher, RavlinEvent::RAVLIN_INTERSTITIAL_AD_FAILED,
                  &Manager::onInterstitialAdFailed);
}

void RewardAdManagerRavlin::onCurrencyGranted(const RavlinEvent& event) {
  int amount = 0;
  // Reads the leading digits and leaves the amount at 0 if there are none or the number overflows:
  // "25" gives 25, "12.5" gives 12, "abc" gives 0.
  std::from_chars(event.param.data(), event.param.data() + event.param.size(), amount);
  _currencyFunction(amount);
}

// Returns a reference, so the report handlers and `show` write the same flag that `isReady` reads.
// For a neutral placement, no filter means the first one, and a name other than the first one's
// selects the second flag.
bool& RewardAdManagerRavlin::readiness(const Placement& placement, const FilterName& filter) {
  if (placement.isNeutral())
    return !filter || filter == Placement::FIRST_NEUTRAL ? _readyStandard : _readyStandard2;
  return placement.videoType == REWARD_VIDEO_HELP ? _readyHelp : _readyReward;
}

bool RewardAdManagerRavlin::isReady(const FilterName& filter) {
  const Placement* placement = Placement::find(_currentVideoType);
  // An unknown video type has no placement and counts as not ready.
  return placement && readiness(*placement, filter);
}

bool RewardAdManagerRavlin::isRewardedVideoAvailable(const RewardOffer& offer) {
  trackEvent("isRewardedVideoAvailable-" + offer.videoType);
  // Remembered because `requestRewardedVideo` takes no arguments and works on the type asked about
  // last.
  _currentVideoType = offer.videoType;
  _currentVideoTitle = offer.videoTitle;
  return isReady(std::nullopt);
}

bool RewardAdManagerRavlin::isRewardedVideoAvailableFiltered(const std::string& videoType,
                                                             const FilterName& filter) {
  trackEvent("isRewardedVideoAvailableFiltered-" + videoType + "-" + spelt(filter));
  _currentVideoType = videoType;
  return isReady(filter);
}

void RewardAdManagerRavlin::requestRewardedVideo() {
  trackEvent("requestRewardedVideo-" + _currentVideoType);
  // Cleared for each request, or else a reward from an earlier video would make the dismissal of
  // this one look successful.
  _rewardGranted = false;
  if (const Placement* placement = Placement::find(_currentVideoType))
    request(*placement, placement->defaultFilter(), std::nullopt);
}

void RewardAdManagerRavlin::requestRewardedVideoFiltered(const std::string& videoType,
                                                         const FilterName& filter) {
  _currentVideoType = videoType;
  trackEvent("requestRewardedVideoFiltered-" + videoType + "-" + spelt(filter));
  _rewardGranted = false;
  if (const Placement* placement = Placement::find(videoType)) {
    const FilterName meant = filter ? filter : placement->defaultFilter();
    request(*placement, meant, meant);
  }
}

std::string RewardAdManagerRavlin::networkName(const Placement& placement, const FilterName& filter) {
  return spelt(std::invoke(placement.networkName, _ravlin, filter));
}

// Shows the video directly if the library brings its own opt-in screen or the game has supplied
// none. Otherwise it calls the game's screen and stops there; the video waits for the opt-in. The
// provider is stored first because the opt-in methods report it later.
void RewardAdManagerRavlin::request(const Placement& placement, const FilterName& filter,
                                    const FilterName& guiFilter) {
  _currentProvider = networkName(placement, placement.isNeutral() ? filter : std::nullopt);
  if (std::invoke(placement.providesGUI, _ravlin, guiFilter) || !_customUIFunction)
    return show(placement, filter);
  trackRewardStep("showCustomOptIn", _currentVideoType, networkName(placement, filter));
  _customUIFunction(_currentVideoType, _currentVideoTitle);
}

void RewardAdManagerRavlin::show(const Placement& placement, const FilterName& filter) {
  textDebug("RewardAdManagerRavlin: showing a video of the type " + _currentVideoType);
  // Cleared before the call, so that a ready report raised during it is not overwritten. The flag
  // stays false until such a report.
  readiness(placement, filter) = false;
  std::invoke(placement.show, _ravlin, placement.tag, filter);
}

void RewardAdManagerRavlin::customOptIn(bool optIn) {
  trackRewardStep(optIn ? "customOptIn" : "customOptOut", _currentVideoType, _currentProvider);
  // Declining leaves only the analytics event behind: nothing is shown and the readiness flag
  // keeps its value.
  if (const Placement* placement = Placement::find(_currentVideoType); placement && optIn)
    show(*placement, std::nullopt);
}

void RewardAdManagerRavlin::customOptInFiltered(bool optIn, const FilterName& filter) {
  trackEvent("rewardStats-customOptInFiltered-" + _currentProvider);
  trackEvent(fmt::format("rewardStats-customOptInFiltered-{}-{}-{}", _currentVideoType, _currentProvider,
                         spelt(filter)));
  if (const Placement* placement = Placement::find(_currentVideoType); placement && optIn)
    show(*placement, filter ? filter : placement->defaultFilter());
}

void RewardAdManagerRavlin::showNativeAd(int x, int y) {
  const rt::Size frame = QVGameWrapper::instance().designFrame();
  rt::Rect box = QVGameWrapper::instance().isLandscape() ? LANDSCAPE_BOX : PORTRAIT_BOX;
  box.x += x;
  box.y += y;
  // Turns design units into fractions: in landscape on a frame of 1000 by 500, the point (100, 20)
  // gives corners (0.1, 0.04) and (0.4, 0.54).
  showNativeOverlayAd(box.x / frame.width, box.y / frame.height, box.right() / frame.width,
                      box.bottom() / frame.height, false);
}

void RewardAdManagerRavlin::showNativeOverlayAd(double x1, double y1, double x2, double y2, bool showDebug) {
  _ravlin.showAdOverlay(x1, y1, x2, y2, OVERLAY_ANIMATION_MS, showDebug);
}

void RewardAdManagerRavlin::changeMediabrixZone(const std::string& placement, const std::string& rewardTitle,
                                                const std::string& rewardText, bool useCustomUI,
                                                const std::string& zone) {
  const std::string vars = R"({ "zone": )" + zone + " } ";
  // Placements other than these two are ignored.
  if (placement == REWARD_VIDEO_ACHIEVEMENT) {
    _ravlin.setSuccessAdsAutoMode(rewardTitle, rewardText, useCustomUI);
    _ravlin.setSuccessAdsVars("mediabrix", vars);
  } else if (placement == REWARD_VIDEO_HELP) {
    setHelperTexts(rewardTitle, rewardText, useCustomUI);
    _ravlin.setHelperAdsVars("mediabrix", vars);
  }
}

} // namespace shell
