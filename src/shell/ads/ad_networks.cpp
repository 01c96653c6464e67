/*
 * Starts the ad networks that the settings ask for, from a table that pairs a setting with a
 * function that builds the adapter and a text for the log. The loop walks the table in order, and
 * a network's failure ends with its own entry. Adapters are kept here as plain objects;
 * registering with a manager is their own affair.
 */
#include "shell/ads/ad_networks.hpp"

#include "shell/ads/networks/hyprmx.hpp"
#include "shell/ads/networks/interstitial_networks.hpp"
#include "shell/ads/networks/media_brix_ad.hpp"
#include "shell/ads/networks/rewarded_networks.hpp"
#include "shell/ads/networks/simple_interstitial.hpp"
#include "shell/ads/surroundings.hpp"

namespace shell {
namespace {

struct Network {
  const char* settingKey;
  rt::Ref<rt::Object> (*start)();
  const char* failureText;
};

// Two templates share this name, and the argument decides between them: a type such as `AdMobAd`
// fits this one, a recipe object such as `LOOP_ME_AD` the next.
template <class Adapter>
rt::Ref<rt::Object> start() {
  return rt::make<Adapter>();
}

template <const SimpleInterstitial::Recipe& RECIPE>
rt::Ref<rt::Object> start() {
  return rt::make<SimpleInterstitial>(RECIPE);
}

// Needs a function of its own because of the second step. If `init` throws, the adapter is never
// kept.
rt::Ref<rt::Object> startMediaBrix() {
  const auto adapter = rt::make<MediaBrixAd>();
  adapter->init();
  return adapter;
}

/// The order counts: the first network to register for interstitials is the default one.
constexpr Network NETWORKS[] = {
    {"pmp", start<MoPubPostitialAd>, "Error setting up MoPub Poststitial"},
    {"adm", start<AdMobAd>, "Error setting up admob newtork"},
    {"mbr", startMediaBrix, "Error setting up mediaBrix newtork"},
    {"adc", start<AdColonyAd>, "Error setting up AdColony Network"},
    {"hyp", start<HyprMX>, "Error setting up HyprMX Network"},
    {"ssa", start<SupersonicAd>, "Error setting up Supersonic Network"},
    {"aps", start<APP_SPONSOR_AD>, "Error setting up AppSponsor Network"},
    {"apn", start<APP_NEXT_AD>, "Error setting up appnext ad"},
    {"loo", start<LOOP_ME_AD>, "Error setting up LoopMe newtork"},
    {"trv", start<TestRewardVideoAd>, "Error setting up testRewardVideoManager"},
    {"hua", start<HualeAd>, "Error setting up HualeAd newtork"},
    {"xpl", start<XplodeAd>, "Error setting up Xplode newtork"},
    {"adb", start<AD_BUDIZ_AD>, "Error setting up adbuddiz newtork"},
    {"fus", start<FuseBoxAd>, "Error setting up fuseboxAd"},
    {"pmk", start<PellmarkAd>, "Error setting up pellmark newtork"},
    {"vun", start<VungleAd>, "Error setting up vungle newtork"},
    {"lov", start<ApplovinAd>, "Error setting up applovin newtork"},
    {"cbi", start<CHART_BOOST_AD>, "Error setting up chartboost ad newtork"},
    {"zap", start<HEYZAP_AD>, "Error setting up heyzapad newtork"},
    {"mco", start<MobileCoreAd>, "Error setting up mobilecore newtork"},
};

} // namespace

void startAdNetworks() {
  for (const Network& network : NETWORKS) {
    // Presence alone counts, so a setting with the value "false" starts its network too.
    if (!ALSettings::getSetting(network.settingKey))
      continue;
    try {
      // No manager holds an adapter that is still waiting to register, or that serves none.
      rt::CodeDomain::running()->keep(network.start());
    } catch (const std::exception& error) {
      // Comes before the logging, so an error that it throws again leaves the loop and stops the
      // remaining networks from starting.
      rt::rethrowIfFatal();
      textDebug(network.failureText);
      textDebug(error.what());
    }
  }
}

} // namespace shell
