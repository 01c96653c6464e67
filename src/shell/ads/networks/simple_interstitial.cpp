/*
 * Runs several interstitial networks from constant recipes instead of a class for each. `setUp`
 * subscribes to the recipe's failure event, runs its `start` and registers the adapter; `showAd`
 * puts the ready query, if there is one, before the show call. A false answer or a failure event
 * brings the backup advert, so a recipe with neither, such as `APP_NEXT_AD`, never asks for one.
 */
#include "shell/ads/networks/simple_interstitial.hpp"

#include "shell/ads/surroundings.hpp"

namespace shell {
namespace {

void createAndLoad(const Sdk& sdk, const char* settingKey) {
  sdk.call("createInterstitial", {setting(settingKey)});
  sdk.call("load");
}

} // namespace

// A `constexpr` constant has internal linkage by default; the `extern` declarations in the
// included header give these recipes external linkage. Each `start` must be a lambda without
// captures, because it is stored as a plain function pointer.
constexpr SimpleInterstitial::Recipe APP_SPONSOR_AD{
    .networkName = "appsponsor",
    .extensionId = "brinmoor.appSponsor",
    .start = [](const Sdk& sdk) { createAndLoad(sdk, "aps"); },
    .showCall = "present",
    .readyQuery = "isReady",
};

constexpr SimpleInterstitial::Recipe APP_NEXT_AD{
    .networkName = "appnext",
    .extensionId = "brinmoor.appNext",
    .start =
        [](const Sdk& sdk) {
          sdk.call("initialize", {setting("apn")});
          sdk.call("setEmailOffer", {false});
        },
    .showCall = "showPopup",
};

constexpr SimpleInterstitial::Recipe LOOP_ME_AD{
    // Servers weigh LoopMe under AppNext's name.
    .networkName = "appnext",
    .extensionId = "brinmoor.loopMe",
    .start = [](const Sdk& sdk) { createAndLoad(sdk, "loo"); },
    .showCall = "show",
    .readyQuery = "isReady",
};

constexpr SimpleInterstitial::Recipe AD_BUDIZ_AD{
    .networkName = "adbudiz",
    .extensionId = "brinmoor.adBuddiz",
    .start =
        [](const Sdk& sdk) {
          sdk.call("cacheAds");
          // AIR puts "air." before the application id to form the Android package name.
          sdk.call("setAndroidPublisherKey", {"air." + ALSettings::applicationId()});
        },
    .showCall = "showAd",
    .failureCode = "didFailToShow",
};

constexpr SimpleInterstitial::Recipe CHART_BOOST_AD{
    .networkName = "chartboost",
    .extensionId = "brinmoor.chartboost",
    .start =
        [](const Sdk& sdk) {
          sdk.call("initialize", {setting("cbi"), setting("cbs")});
        },
    .showCall = "showInterstitial",
    .failureCode = "failed",
    .showLine = "Showing ChartBoost Ad",
};

constexpr SimpleInterstitial::Recipe HEYZAP_AD{
    .networkName = "heyzap",
    .extensionId = "brinmoor.heyzap",
    .start = [](const Sdk& sdk) { sdk.call("start", {setting("zap")}); },
    .showCall = "showInterstitial",
    .failureCode = "failed",
};

void SimpleInterstitial::setUp() {
  // Subscribed before `start` runs, so that a failure raised while starting is heard too.
  if (_recipe.failureCode) {
    on(_recipe.failureCode, [this](const std::string& error) {
      textDebug("Ad failed for:" + networkName() + " " + error);
      interstitialAdManager().showBackupAd();
    });
  }
  _recipe.start(sdk());
  serveInterstitials();
}

void SimpleInterstitial::showAd(const std::string& location) {
  AdNetworkBase::showAd(location);
  if (_recipe.showLine)
    textDebug(_recipe.showLine);
  if (_recipe.readyQuery && !sdk().call(_recipe.readyQuery).toBool())
    interstitialAdManager().showBackupAd();
  else
    sdk().call(_recipe.showCall);
}

} // namespace shell
