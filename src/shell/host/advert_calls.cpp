#include "shell/host/game_wrapper.hpp"
#include "shell/host/local_loader.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

#include <cmath>

namespace shell {
namespace {

constexpr double SECONDS_BETWEEN_BOX_INTERSTITIALS = 45;

using OptionalText = std::optional<std::string>;

/// Whether the mediation library's own advert takes the place of the in-house box.
bool usesNativeAd() {
  return ALSettings::has("zbq") && ALSettings::is("stg", "noScaleForced");
}

} // namespace

void GameWrapper::showAdvertisement(const std::string& location) {
  textDebug("show advertisement:" + location);
  log("Calling show advertisment with location: " + location);
  if (isDesktop())
    return showTestMessage(
        "Full screen ad called with location:\n" + location +
        "\n\nThe actual ad system used will change over time. We monitor and adjust to run "
        "the best performing networks.");
  // TODO(ads): the interstitial manager, if there is one, showAd(location)
}

void GameWrapper::offerAdvertCalls(rt::DynamicObject& api) {
  api.method("showAdvertisement", bound(&GameWrapper::showAdvertisement));
  api.method("chartBoostShowInterstitial", bound(&GameWrapper::showAdvertisement));
  // Older games still call these networks, which the shell no longer carries.
  for (const auto* name :
       {"chartBoostShowMoreApps", "initChartBoost", "initPocketChange", "showRewardScreen", "showShopScreen"})
    api.method(name, [] {});
}

void GameWrapper::offerRewardCalls(rt::DynamicObject& api) {
  const auto offer = [&api](const std::string& name, auto call) {
    const rt::Function logged =
        rt::Function::variadic(api, [name, inner = rt::Function(api, std::move(call))](const rt::List& args) {
          textDebug("GameWrapper:" + name);
          return inner.apply(args);
        });
    api.property(name, [logged] { return rt::Value(logged); });
  };

  offer("isRewardedVideoAvailable",
        [](OptionalText type, OptionalText title, OptionalText bonusOffer, OptionalText confirmation) {
          // TODO(ads): the reward manager's answer, if there is one; an argument left out is "replace"
          return false;
        });
  offer("requestRewardedVideo", [this] {
    // TODO(ads): pass on to the reward manager; only without one does the video fail here
    notifyGame(protocol::REWARD_VIDEO_FAIL);
  });
  offer("isRewardedVideoAvailableFiltered", [](const std::string& type, OptionalText filterName) {
    // TODO(ads): the reward manager's answer, if there is one
    return false;
  });
  offer("requestRewardedVideoFiltered", [this](const std::string& type, OptionalText filterName) {
    // TODO(ads): pass on to the reward manager; only without one does the video fail here
    notifyGame(protocol::REWARD_VIDEO_FAIL);
  });
  offer("customOptIn", [](bool optIn) {
    // TODO(ads): pass on to the reward manager
  });
  offer("customOptInFiltered", [](bool optIn, OptionalText filterName) {
    // TODO(ads): pass on to the reward manager
  });
  offer("supplyRewardUI", [](const rt::Function& showFunction) {
    // TODO(ads): pass on to the reward manager
  });
  offer("listenForCurrencyEvent", [](const rt::Function& listener) {
    // TODO(ads): pass on to the reward manager
  });
  offer("showCurrencyOffer", [] {
    // TODO(ads): pass on to the reward manager
  });
  offer("changeMediabrixZone", [](const std::string& placement, const std::string& rewardTitle,
                                  const std::string& rewardText, bool useCustomUI, const std::string& zone) {
    // TODO(ads): pass on to the mediation library's reward manager; with any other the call fails, as here
    throw rt::Error("changeMediabrixZone needs the mediation library.");
  });
}

void GameWrapper::onShowAd(int x, int y) {
  if (usesNativeAd()) {
    // TODO(ads): the mediation library's reward manager, showNativeAd(x, y, stage)
    return;
  }
  if (QVGameWrapper::instance().show3rdPartyWithInternal) {
    if (rt::now() - _lastAdShown > SECONDS_BETWEEN_BOX_INTERSTITIALS) {
      showAdvertisement("synced with internall 300x250");
      _lastAdShown = rt::now();
    } else {
      textDebug("Ad already shown within the last 45 seconds.");
    }
  }
  shutDownInGameAd();
  if (!_gameLoader)
    return;
  // TODO(ads): `_inGameAd` is a new InGameAd(stage, context, application id) with `log` as its log
  textDebug("showing ad");
  // TODO(ads): loadAndShowAd at x and y plus _gameLoader's x and y, each of those rounded to the nearest
  // pixel
}

void GameWrapper::onShowAdOverlay(const rt::List& args) {
  // TODO(ads): when the reward manager is the mediation library's, showNativeOverlayAd with the six values
}

void GameWrapper::onShowNextAd() {
  // TODO(ads): with usesNativeAd(), showNextNativeAd(); then the advert box, if any, showNextAd()
}

void GameWrapper::onRemoveAd() {
  // TODO(ads): with usesNativeAd(), removeNativeAd()
  shutDownInGameAd();
}

void GameWrapper::shutDownInGameAd() {
  // TODO(ads): shut the advert box down, if any, and drop it
}

} // namespace shell
