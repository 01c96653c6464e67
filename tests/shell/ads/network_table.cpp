#include "shell/ads/network_table.hpp"

#include "runtime/platform/extension.hpp"
#include "support/test_video_overlay.hpp"

namespace test {
namespace {

const Network NETWORKS[] = {
    {.title = "AdMob",
     .name = "admob",
     .settings = {{"adm", "unit"}},
     .extension = ADMOB,
     .setUpError = "admob newtork",
     .startCalls = {"isSupported", R"(initialize["unit"])"},
     .showCalls = {R"(loadInterstitial["unit",true])"},
     .failure = {{"failedToReceive", "no fill"}}},
    {.title = "AppSponsor",
     .name = "appsponsor",
     .settings = {{"aps", "zone"}},
     .extension = "brinmoor.appSponsor",
     .setUpError = "AppSponsor Network",
     .startCalls = {R"(createInterstitial["zone"])", "load"},
     .showCalls = {"isReady", "present"},
     .failsBySayingNo = true},
    {.title = "AppNext",
     .name = "appnext",
     .settings = {{"apn", "id"}},
     .extension = "brinmoor.appNext",
     .setUpError = "appnext ad",
     .startCalls = {R"(initialize["id"])", "setEmailOffer[false]"},
     .showCalls = {"showPopup"}},
    {.title = "LoopMe",
     .name = "appnext",
     .settings = {{"loo", "key"}},
     .extension = "brinmoor.loopMe",
     .setUpError = "LoopMe newtork",
     .startCalls = {R"(createInterstitial["key"])", "load"},
     .showCalls = {"isReady", "show"},
     .failsBySayingNo = true},
    {.title = "Huale",
     .name = "huale",
     .settings = {{"hua", ""}},
     .extension = "brinmoor.huale",
     .setUpError = "HualeAd newtork",
     .showCalls = {"showAd[2,102]"}},
    {.title = "Xplode",
     .name = "xplode",
     .settings = {{"xpl", "appHandle,h;appSecret,s"}},
     .extension = "brinmoor.xplode",
     .setUpError = "Xplode newtork",
     .startCalls = {R"(initialize["h","s",null])"},
     .showCalls = {R"(presentPromotion["intersitial"])"}},
    {.title = "AdBuddiz",
     .name = "adbudiz",
     .settings = {{"adb", "unused"}},
     .extension = "brinmoor.adBuddiz",
     .setUpError = "adbuddiz newtork",
     .startCalls = {"cacheAds", R"(setAndroidPublisherKey["air.brinmoor"])"},
     .showCalls = {"showAd"},
     .failure = {{"didFailToShow", "error"}}},
    {.title = "Fuse",
     .name = "fusebox",
     .settings = {{"fus", "game"}},
     .extension = "brinmoor.fuse",
     .setUpError = "fuseboxAd",
     .startCalls = {R"(startSession["game"])"},
     .readiness = {{"SessionStartReceived"}},
     .showCalls = {"checkAdAvailable[null]", "showAd[null]"},
     .failure = {{"AdAvailabilityRequestAdNotAvialable"}},
     .failsBySayingNo = true},
    {.title = "Pellmark",
     .name = "pellmark",
     .settings = {{"pmk", "id"}},
     .extension = "brinmoor.pellmark",
     .setUpError = "pellmark newtork",
     .startCalls = {"isSupported", R"(create["id"])", "beginRequestingInterstitials"},
     .showCalls = {R"(presentInterstitial["interstitial"])"},
     .failsBySayingNo = true},
    {.title = "Chartboost",
     .name = "chartboost",
     .settings = {{"cbi", "id"}, {"cbs", "sig"}},
     .extension = "brinmoor.chartboost",
     .setUpError = "chartboost ad newtork",
     .startCalls = {R"(initialize["id","sig"])"},
     .showCalls = {"showInterstitial"},
     .failure = {{"failed"}}},
    {.title = "Heyzap",
     .name = "heyzap",
     .settings = {{"zap", "key"}},
     .extension = "brinmoor.heyzap",
     .setUpError = "heyzapad newtork",
     .startCalls = {R"(start["key"])"},
     .readiness = {{"fetchFailed"}},
     .showCalls = {"showInterstitial"},
     .failure = {{"fetchFailed"}, {"failed"}}},
    {.title = "MobileCore",
     .name = "mobilecore",
     .settings = {{"mco", ""}},
     .extension = "brinmoor.mobileCore",
     .setUpError = "mobilecore newtork",
     .startCalls = {R"(initialize["HASH","debug","allUnits"])"},
     .showCalls = {"showOfferWall"},
     .failure = {{"offerWall", "OFFERWALL_SHOW_ERROR"}}},
    {.title = "VungleInterstitial",
     .name = "vungle",
     .settings = {{"vun", "id"}},
     .extension = "brinmoor.vungle",
     .setUpError = "vungle newtork",
     .startCalls = {"isSupported", R"(create[["id"]])", "setIncentivizedBackButtonEnabled[true]"},
     .showCalls = {"isAdAvailable", "displayAd"},
     .failure = {{"adViewed", "30|30"}},
     .failsBySayingNo = true},
    {.title = "AppLovinInterstitial",
     .name = "applovin",
     .settings = {{"lov", ""}},
     .extension = "brinmoor.appLovin",
     .setUpError = "applovin newtork",
     .startCalls = {R"(setSdkKey["KEY"])", "setVerboseLogging[true]", "initialize", "preloadRewardedVideo"},
     .showCalls = {"loadAndShowInterstitial"},
     .failure = {{"loadFailed", "noFill"}, {"loadFailed", "7"}}},
    {.title = "VungleRewarded",
     .role = Role::RewardedVideos,
     .name = "vungle",
     .settings = {{"vun", "id"}},
     .extension = "brinmoor.vungle",
     .setUpError = "vungle newtork",
     .startCalls = {"isSupported", R"(create[["id"]])", "setIncentivizedBackButtonEnabled[true]"},
     .showCalls = {"isAdAvailable", R"(displayIncentivizedAd["",true])"},
     .failure = {{"adViewed", "27|30"}},
     .success = {{"adViewed", "91|100"}}},
    {.title = "AppLovinRewarded",
     .role = Role::RewardedVideos,
     .name = "applovin",
     .settings = {{"lov", ""}},
     .extension = "brinmoor.appLovin",
     .setUpError = "applovin newtork",
     .startCalls = {R"(setSdkKey["KEY"])", "setVerboseLogging[true]", "initialize", "preloadRewardedVideo"},
     .readiness = {{"loaded", "rewardedVideo"}},
     .showCalls = {"showRewardedVideo"},
     .failure = {{"reward", "QUOTA_EXCEEDED"}},
     .success = {{"reward", "ACCEPTED"}}},
    {.title = "AdColony",
     .role = Role::RewardedVideos,
     .name = "adcolony",
     .settings = {{"adc", "appID,a;rewardZone,z"}},
     .extension = "brinmoor.adColony",
     .setUpError = "AdColony Network",
     .startCalls = {"isSupported", R"(configure["1.0","a","z"])"},
     .showCalls = {R"(isV4VCAvailable["z"])", R"(showV4VC[false,"z"])"},
     .failure = {{"V4VCReward"}},
     .success = {{"AdStarted"}, {"onV4VCReward|true|1"}}},
    {.title = "HyprMX",
     .role = Role::RewardedVideos,
     .name = "hyprmx",
     .settings = {{"hyp", "distributorId,d;propertyId,p"}},
     .extension = HYPRMX,
     .setUpError = "HyprMX Network",
     .startCalls = {R"(overrideFunctionKey["ad-id"])", R"(initFunctionKey["d","p"])", "prepareFunctionKey"},
     .readiness = {{"offersAvailable"}},
     .showCalls = {"showFunctionKey"},
     .failure = {{"invoke", "onUserOptedOut"}},
     .success = {{"invoke", "onOfferCompleted"}}},
    {.title = "Supersonic",
     .role = Role::RewardedVideos,
     .name = "supersonic",
     .settings = {{"ssa", "applicationKey,k"}},
     .extension = "brinmoor.supersonic",
     .setUpError = "Supersonic Network",
     .startCalls = {"start", R"(initRewardedVideo["k","ad-id"])"},
     .readiness = {{"initialized", "2"}},
     .showCalls = {"showRewardedVideo"},
     .failure = {{"closed"}},
     .success = {{"credited"}, {"closed"}}},
    {.title = "MediaBrix",
     .role = Role::RewardedVideos,
     .name = "mediabrix",
     .settings = {{"mbr", "app"}},
     .extension = MEDIABRIX,
     .setUpError = "mediaBrix newtork",
     .startCalls = {R"(initialize["https://mb.example/manifest/","app"])"},
     .readiness = {{"started"}, {"ready", "Android_Rewards"}},
     .showCalls = {R"(show["Android_Rewards"])"},
     .failure = {{"closed", "Android_Rewards"}},
     .success = {{"rewardConfirmed", "Android_Rewards"}, {"closed", "Android_Rewards"}}},
    {.title = "TestProvider",
     .role = Role::RewardedVideos,
     .name = "testRewardVideoAd",
     .settings = {{"trv", ""}, {"ovr", TEST_VIDEO_OVERLAY}},
     .failure = {{"tap", "leave"}},
     .success = {{"tap", "watch"}}},
    {.title = "IqZone",
     .role = Role::ByItself,
     .settings = {{"pmp", ""}},
     .extension = "brinmoor.iqZone",
     .setUpError = "MoPub Poststitial",
     .startCalls = {"create"}},
};

} // namespace

void PrintTo(const Network& network, std::ostream* out) {
  *out << network.title;
}

std::span<const Network> allNetworks() {
  return NETWORKS;
}

Network networkCalled(std::string_view title) {
  const Network* found = std::ranges::find(NETWORKS, title, &Network::title);
  return found != std::end(NETWORKS) ? *found : throw rt::Error("There is no such network.");
}

WithSdk::WithSdk(const Network& network, const std::string& advertisingId)
    : AdsApp(network.settings, {.services = {{"mobileCoreHash", "HASH"},
                                             {"appLovinKey", "KEY"},
                                             {"mediaBrix", "https://mb.example"}}}),
      _extension(network.extension) {
  answer("/api/network", {R"({"network":")" + network.name + R"("})"});
  answer("/api/getRewardedAdOrder", {R"([")" + network.name + R"("])"});
  storeTestVideoOverlay();
  installExtension(ADMOB);
  installExtension("com.zbq.zudi", {{"getZUDI", "device"}, {"getPackageName", "package"}});
  if (!_extension.empty())
    rt::Extension::install(_extension, std::bind_front(&WithSdk::answerCall, this));
  launch();
  emit(ADMOB, "advertisingId", advertisingId);
  emit(ADMOB, "advertisingId", "a second answer");
}

rt::Value WithSdk::answerCall(const std::string& name, const rt::List& arguments) const {
  if (name == "checkAdAvailable")
    arguments[0].function()(saysYes, 0);
  return name == "presentInterstitial" ? rt::Value(saysYes ? "Presented" : "Failed") : rt::Value(saysYes);
}

void WithSdk::report(const std::vector<Report>& reports) {
  for (const auto& [code, level] : reports) {
    if (code == "invoke") {
      invoke({level});
    } else if (code == "tap") {
      ASSERT_TRUE(waitFor({.name = level}));
      tapOn({.name = level});
    } else {
      emit(_extension, code, level);
    }
  }
}

void WithSdk::startVideo(const std::string& type) {
  ASSERT_TRUE(hasVideo(type));
  takeOutbox();
  call("customOptIn", {true});
}

std::ptrdiff_t WithSdk::backups() const {
  return std::ranges::count_if(outbox().log,
                               [](const auto& line) { return rt::contains(line, "showing backup ad."); });
}

} // namespace test
