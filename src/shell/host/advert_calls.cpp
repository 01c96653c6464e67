#include "shell/ads/box/in_game_ad.hpp"
#include "shell/ads/mediation/reward_ad_manager_ravlin.hpp"
#include "shell/host/game_wrapper.hpp"
#include "shell/host/local_loader.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

#include <cmath>

namespace shell {
namespace {

constexpr double SECONDS_BETWEEN_BOX_INTERSTITIALS = 45;

using OptionalText = std::optional<std::string>;

/// Stands in for a reward manager that could not be made, so that a game still hears how its request ended.
class NoRewards final : public IRewardAdManager {
public:
  bool isRewardedVideoAvailable(const RewardOffer&) override { return false; }
  void requestRewardedVideo() override { QVGameWrapper::instance().notifyGame(protocol::REWARD_VIDEO_FAIL); }
  void requestRewardedVideoFiltered(const std::string&, const FilterName&) override {
    requestRewardedVideo();
  }
  void supplyRewardUI(rt::Function) override {}
  void customOptIn(bool) override {}
};

IRewardAdManager& rewards() {
  const auto& manager = QVGameWrapper::instance().rewardAdManager;
  return manager ? *manager : rt::single<NoRewards>();
}

/// The mediation library's manager where its advert takes the place of the in-house box, or else null.
RewardAdManagerRavlin* nativeAdManager() {
  return ALSettings::is("stg", "noScaleForced") ? RewardAdManagerRavlin::active() : nullptr;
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
  if (const auto& manager = QVGameWrapper::instance().interstitialAdManager)
    manager->showAd(location);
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
          const auto given = [](const OptionalText& text) { return text.value_or(RewardOffer::REPLACE); };
          return rewards().isRewardedVideoAvailable(
              {given(type), given(title), given(bonusOffer), given(confirmation)});
        });
  offer("requestRewardedVideo", [] { rewards().requestRewardedVideo(); });
  offer("isRewardedVideoAvailableFiltered", [](const std::string& type, FilterName filter) {
    return rewards().isRewardedVideoAvailableFiltered(type, filter);
  });
  offer("requestRewardedVideoFiltered", [](const std::string& type, FilterName filter) {
    rewards().requestRewardedVideoFiltered(type, filter);
  });
  offer("customOptIn", [](bool optIn) { rewards().customOptIn(optIn); });
  offer("customOptInFiltered",
        [](bool optIn, FilterName filter) { rewards().customOptInFiltered(optIn, filter); });
  offer("supplyRewardUI", [](const rt::Function& showFunction) { rewards().supplyRewardUI(showFunction); });
  offer("listenForCurrencyEvent",
        [](const rt::Function& listener) { rewards().listenForCurrencyEvent(listener); });
  offer("showCurrencyOffer", [] { rewards().showCurrencyOffer(); });
  offer("changeMediabrixZone", [](const std::string& placement, const std::string& rewardTitle,
                                  const std::string& rewardText, bool useCustomUI, const std::string& zone) {
    auto* mediation = RewardAdManagerRavlin::active();
    if (!mediation)
      throw rt::Error("changeMediabrixZone needs the mediation library.");
    mediation->changeMediabrixZone(placement, rewardTitle, rewardText, useCustomUI, zone);
  });
}

void GameWrapper::onShowAd(int x, int y) {
  if (auto* mediation = nativeAdManager())
    return mediation->showNativeAd(x, y);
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
  _inGameAd = rt::make<InGameAd>(*_stage, _context, ALSettings::applicationId());
  _inGameAd->log = log;
  textDebug("showing ad");
  _inGameAd->loadAndShowAd(rt::toInt(x + std::round(_gameLoader->x())),
                           rt::toInt(y + std::round(_gameLoader->y())));
}

void GameWrapper::onShowAdOverlay(const rt::List& args) {
  const auto number = [&](std::size_t index) { return rt::argument(args, index).toNumber(); };
  if (auto* mediation = RewardAdManagerRavlin::active())
    mediation->showNativeOverlayAd(number(0), number(1), number(2), number(3),
                                   rt::argument(args, 4).toBool());
}

void GameWrapper::onShowNextAd() {
  if (auto* mediation = nativeAdManager())
    mediation->showNextNativeAd();
  if (_inGameAd)
    _inGameAd->showNextAd();
}

void GameWrapper::onRemoveAd() {
  if (auto* mediation = nativeAdManager())
    mediation->removeNativeAd();
  shutDownInGameAd();
}

void GameWrapper::shutDownInGameAd() {
  if (_inGameAd)
    std::exchange(_inGameAd, nullptr)->shutdownAd();
}

} // namespace shell
