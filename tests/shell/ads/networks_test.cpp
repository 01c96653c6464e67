#include "runtime/platform/extension.hpp"
#include "shell/ads/ads_app.hpp"
#include "shell/ads/interstitial_ad_manager.hpp"

namespace shell {
namespace {

using test::AdsApp;
using test::Settings;
using test::Texts;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* ADMOB = "brinmoor.adMob";
constexpr const char* HYPRMX = "com.zbq.HyprMX";
constexpr const char* MEDIABRIX = "brinmoor.mediaBrix";

/// What an SDK reports: a status event, or with the code "invoke" an invocation of the application.
struct Report {
  std::string code;
  std::string level;
};

/// One role of a network: its interstitials, or its rewarded videos.
struct Network {
  std::string title;
  std::string name;
  Settings settings;
  std::string extension;
  std::string setUpError;
  Texts startCalls;
  /// What makes it ready, and what it then calls to show.
  std::vector<Report> readiness;
  Texts showCalls;
  /// It fails by these reports, or by saying no to every question; some never do.
  std::vector<Report> failure;
  bool failsBySayingNo = false;
  /// Only for rewarded videos.
  std::vector<Report> success;
};

void PrintTo(const Network& network, std::ostream* out) {
  *out << network.title;
}

const Network NETWORKS[] = {
    {"AdMob",
     "admob",
     {{"adm", "unit"}},
     ADMOB,
     "admob newtork",
     {"isSupported", R"(initialize["unit"])"},
     {},
     {R"(loadInterstitial["unit",true])"},
     {{"failedToReceive", "no fill"}}},
    {"AppSponsor",
     "appsponsor",
     {{"aps", "zone"}},
     "brinmoor.appSponsor",
     "AppSponsor Network",
     {R"(createInterstitial["zone"])", "load"},
     {},
     {"isReady", "present"},
     {},
     true},
    {"AppNext",
     "appnext",
     {{"apn", "id"}},
     "brinmoor.appNext",
     "appnext ad",
     {R"(initialize["id"])", "setEmailOffer[false]"},
     {},
     {"showPopup"}},
    {"LoopMe",
     "appnext",
     {{"loo", "key"}},
     "brinmoor.loopMe",
     "LoopMe newtork",
     {R"(createInterstitial["key"])", "load"},
     {},
     {"isReady", "show"},
     {},
     true},
    {"Huale", "huale", {{"hua", ""}}, "brinmoor.huale", "HualeAd newtork", {}, {}, {"showAd[2,102]"}},
    {"Xplode",
     "xplode",
     {{"xpl", "appHandle,h;appSecret,s"}},
     "brinmoor.xplode",
     "Xplode newtork",
     {R"(initialize["h","s",null])"},
     {},
     {R"(presentPromotion["intersitial"])"}},
    {"AdBuddiz",
     "adbudiz",
     {{"adb", "unused"}},
     "brinmoor.adBuddiz",
     "adbuddiz newtork",
     {"cacheAds", R"(setAndroidPublisherKey["air.brinmoor"])"},
     {},
     {"showAd"},
     {{"didFailToShow", "error"}}},
    {"Fuse",
     "fusebox",
     {{"fus", "game"}},
     "brinmoor.fuse",
     "fuseboxAd",
     {R"(startSession["game"])"},
     {{"SessionStartReceived"}},
     {"checkAdAvailable[null]", "showAd[null]"},
     {{"AdAvailabilityRequestAdNotAvialable"}},
     true},
    {"Pellmark",
     "pellmark",
     {{"pmk", "id"}},
     "brinmoor.pellmark",
     "pellmark newtork",
     {"isSupported", R"(create["id"])", "beginRequestingInterstitials"},
     {},
     {R"(presentInterstitial["interstitial"])"},
     {},
     true},
    {"Chartboost",
     "chartboost",
     {{"cbi", "id"}, {"cbs", "sig"}},
     "brinmoor.chartboost",
     "chartboost ad newtork",
     {R"(initialize["id","sig"])"},
     {},
     {"showInterstitial"},
     {{"failed"}}},
    {"Heyzap",
     "heyzap",
     {{"zap", "key"}},
     "brinmoor.heyzap",
     "heyzapad newtork",
     {R"(start["key"])"},
     {{"fetchFailed"}},
     {"showInterstitial"},
     {{"fetchFailed"}, {"failed"}}},
    {"MobileCore",
     "mobilecore",
     {{"mco", ""}},
     "brinmoor.mobileCore",
     "mobilecore newtork",
     {R"(initialize["HASH","debug","allUnits"])"},
     {},
     {"showOfferWall"},
     {{"offerWall", "OFFERWALL_SHOW_ERROR"}}},
    {"VungleInterstitial",
     "vungle",
     {{"vun", "id"}},
     "brinmoor.vungle",
     "vungle newtork",
     {"isSupported", R"(create[["id"]])", "setIncentivizedBackButtonEnabled[true]"},
     {},
     {"isAdAvailable", "displayAd"},
     {{"adViewed", "30|30"}},
     true},
    {"AppLovinInterstitial",
     "applovin",
     {{"lov", ""}},
     "brinmoor.appLovin",
     "applovin newtork",
     {R"(setSdkKey["KEY"])", "setVerboseLogging[true]", "initialize", "preloadRewardedVideo"},
     {},
     {"loadAndShowInterstitial"},
     {{"loadFailed", "noFill"}, {"loadFailed", "7"}}},

    {"VungleRewarded",
     "vungle",
     {{"vun", "id"}},
     "brinmoor.vungle",
     "vungle newtork",
     {"isSupported", R"(create[["id"]])", "setIncentivizedBackButtonEnabled[true]"},
     {},
     {"isAdAvailable", R"(displayIncentivizedAd["",true])"},
     {{"adViewed", "27|30"}},
     false,
     {{"adViewed", "91|100"}}},
    {"AppLovinRewarded",
     "applovin",
     {{"lov", ""}},
     "brinmoor.appLovin",
     "applovin newtork",
     {R"(setSdkKey["KEY"])", "setVerboseLogging[true]", "initialize", "preloadRewardedVideo"},
     {{"loaded", "rewardedVideo"}},
     {"showRewardedVideo"},
     {{"reward", "QUOTA_EXCEEDED"}},
     false,
     {{"reward", "ACCEPTED"}}},
    {"AdColony",
     "adcolony",
     {{"adc", "appID,a;rewardZone,z"}},
     "brinmoor.adColony",
     "AdColony Network",
     {"isSupported", R"(configure["1.0","a","z"])"},
     {},
     {R"(isV4VCAvailable["z"])", R"(showV4VC[false,"z"])"},
     {{"V4VCReward"}},
     false,
     {{"AdStarted"}, {"onV4VCReward|true|1"}}},
    {"HyprMX",
     "hyprmx",
     {{"hyp", "distributorId,d;propertyId,p"}},
     HYPRMX,
     "HyprMX Network",
     {R"(overrideFunctionKey["ad-id"])", R"(initFunctionKey["d","p"])", "prepareFunctionKey"},
     {{"offersAvailable"}},
     {"showFunctionKey"},
     {{"invoke", "onUserOptedOut"}},
     false,
     {{"invoke", "onOfferCompleted"}}},
    {"Supersonic",
     "supersonic",
     {{"ssa", "applicationKey,k"}},
     "brinmoor.supersonic",
     "Supersonic Network",
     {"start", R"(initRewardedVideo["k","ad-id"])"},
     {{"initialized", "2"}},
     {"showRewardedVideo"},
     {{"closed"}},
     false,
     {{"credited"}, {"closed"}}},
    {"MediaBrix",
     "mediabrix",
     {{"mbr", "app"}},
     MEDIABRIX,
     "mediaBrix newtork",
     {R"(initialize["https://mb.example/manifest/","app"])"},
     {{"started"}, {"ready", "Android_Rewards"}},
     {R"(show["Android_Rewards"])"},
     {{"closed", "Android_Rewards"}},
     false,
     {{"rewardConfirmed", "Android_Rewards"}, {"closed", "Android_Rewards"}}},
};

/// An application with one network's SDK, which says yes to every question until it is told otherwise.
class WithSdk : public AdsApp {
public:
  explicit WithSdk(const Network& network, const std::string& advertisingId = "ad-id")
      : AdsApp(network.settings, {.services = {{"mobileCoreHash", "HASH"},
                                               {"appLovinKey", "KEY"},
                                               {"mediaBrix", "https://mb.example"}}}),
        _network(network) {
    answer("/api/network", {R"({"network":")" + network.name + R"("})"});
    answer("/api/getRewardedAdOrder", {R"([")" + network.name + R"("])"});
    installExtension(ADMOB);
    installExtension("com.zbq.zudi", {{"getZUDI", "device"}, {"getPackageName", "package"}});
    rt::Extension::install(network.extension, [this](const std::string& name, const rt::List& arguments) {
      if (name == "checkAdAvailable")
        arguments[0].function()(saysYes, 0);
      return name == "presentInterstitial" ? rt::Value(saysYes ? "Presented" : "Failed") : rt::Value(saysYes);
    });
    launch();
    emit(ADMOB, "advertisingId", advertisingId);
    emit(ADMOB, "advertisingId", "a second answer");
  }

  void report(const std::vector<Report>& reports) {
    for (const auto& [code, level] : reports)
      code == "invoke" ? invoke({level}) : emit(_network.extension, code, level);
  }

  /// Takes the offer, and leaves only the start of the video in the outbox.
  void startVideo(const std::string& type = "achievement") {
    ASSERT_TRUE(hasVideo(type));
    takeOutbox();
    call("customOptIn", {true});
  }

  Texts sdkCalls() const { return callsOf(_network.extension); }
  std::ptrdiff_t backups() const {
    return std::ranges::count_if(outbox().log,
                                 [](const auto& line) { return rt::contains(line, "showing backup ad."); });
  }

  bool saysYes = true;

private:
  Network _network;
};

Network networkCalled(std::string_view title) {
  return *std::ranges::find(NETWORKS, title, &Network::title);
}

void checkInterstitials(WithSdk& app, const Network& network) {
  app.showAd();
  EXPECT_THAT(app.sdkCalls(), ElementsAreArray(network.showCalls));
  EXPECT_THAT(app.tracked(), ElementsAre("AdCalled-" + network.name));
  EXPECT_EQ(app.backups(), 0);

  app.takeOutbox();
  app.saysYes = !network.failsBySayingNo;
  app.showAd();
  app.report(network.failure);
  EXPECT_EQ(app.backups(), network.failsBySayingNo || !network.failure.empty() ? 1 : 0);
  EXPECT_THAT(app.heard(), IsEmpty());
}

void checkRewardedVideos(WithSdk& app, const Network& network) {
  for (const bool earned : {true, false}) {
    app.report(network.readiness);
    app.startVideo();
    EXPECT_THAT(app.sdkCalls(), ElementsAreArray(network.showCalls));
    app.report(earned ? network.success : network.failure);
    EXPECT_THAT(app.heard(), ElementsAre(earned ? "rewardVideoComplete" : "rewardVideoFail"));
  }
}

class EveryNetwork : public testing::TestWithParam<Network> {};

TEST_P(EveryNetwork, StartsShowsAndFails) {
  const Network& network = GetParam();
  WithSdk app(network);
  EXPECT_THAT(app.sdkCalls(), ElementsAreArray(network.startCalls));
  app.report(network.readiness);
  app.takeOutbox();
  if (network.success.empty())
    checkInterstitials(app, network);
  else
    checkRewardedVideos(app, network);
}

INSTANTIATE_TEST_SUITE_P(, EveryNetwork, testing::ValuesIn(NETWORKS), testing::PrintToStringParamName());

TEST(Networks, AreLeftOutWithoutTheirExtensionsWhileTheOthersStart) {
  Settings settings{{"pmp", ""}, {"trv", ""}};
  for (const Network& network : NETWORKS)
    settings.insert(network.settings.begin(), network.settings.end());
  AdsApp app(settings);
  app.launch();
  for (const Network& network : NETWORKS)
    EXPECT_TRUE(app.logged("Error setting up " + network.setUpError)) << network.title;
  EXPECT_TRUE(app.logged("Error setting up MoPub Poststitial"));
  app.showAd();
  EXPECT_TRUE(app.logged("No Ad Providers Available"));
  EXPECT_TRUE(app.hasVideo());
  app.call("customOptIn", {true});
  EXPECT_TRUE(app.logged("Check overlay with location of:rewardedVideoTesting"));
}

TEST(Networks, OfferNothingWhereTheyAreNotSupported) {
  AdsApp app({{"pmk", "id"}, {"adc", "appID,a;rewardZone,z"}});
  app.installExtension("brinmoor.pellmark");
  app.installExtension("brinmoor.adColony", {{"isV4VCAvailable", true}});
  app.launch();
  app.showAd();
  EXPECT_TRUE(app.logged("No Ad Providers Available"));
  EXPECT_FALSE(app.hasVideo());
}

TEST(Networks, FailAVideoThatHasGoneSinceTheQuery) {
  const std::pair<const char*, std::vector<Report>> cases[] = {{"HyprMX", {{"noOffersAvailable"}}},
                                                               {"Supersonic", {{"noMoreOffers"}}},
                                                               {"AdColony", {}},
                                                               {"VungleRewarded", {}}};
  for (const auto& [title, reports] : cases) {
    const Network network = networkCalled(title);
    WithSdk app(network);
    app.report(network.readiness);
    EXPECT_TRUE(app.hasVideo());
    app.takeOutbox();
    app.saysYes = false;
    app.report(reports);
    app.call("customOptIn", {true});
    EXPECT_THAT(app.heard(), ElementsAre("rewardVideoFail")) << title;
  }
}

TEST(Networks, KnowAPlayerWithoutAnAdvertisingIdByPackageAndDevice) {
  for (const auto* id : {"limited", ""}) {
    WithSdk app(networkCalled("Supersonic"), id);
    EXPECT_THAT(app.sdkCalls(), Contains(R"(initRewardedVideo["k","package::device"])"));
  }
}

TEST(HyprMX, TakesOneOutcomeFromAnInvocationAndOnlyWhileShowing) {
  WithSdk app(networkCalled("HyprMX"));
  app.invoke({"offersAvailable"});
  EXPECT_FALSE(app.hasVideo());
  app.report({{"offersAvailable"}, {"invoke", "onOfferCompleted"}, {"onOfferCompleted"}});
  EXPECT_THAT(app.heard(), testing::Not(Contains("rewardVideoComplete")));

  app.startVideo();
  app.invoke({});
  app.report({{"invoke", "error"}, {"invoke", "onOfferCancelled"}, {"invoke", "onOfferCompleted"}});
  EXPECT_THAT(app.tracked(),
              ElementsAre(testing::StartsWith("rewardStats"), testing::StartsWith("rewardStats"),
                          "ShowRewardedVideoCalled-hyprmx", "showingRewardVideo-hyprmx",
                          "rewardFail-hyprmx-onOfferCancelled", "pollRewardReady-hyprmx"));
  EXPECT_THAT(app.heard(), ElementsAre("rewardVideoFail"));
}

TEST(HyprMX, PollsAgainSoonWithoutAnOfferOrAfterAResumeAndOtherwiseLate) {
  WithSdk app(networkCalled("HyprMX"));
  const auto secondsToPoll = [&app] {
    app.takeOutbox();
    const double from = rt::now();
    app.waitUntil([&app] { return !app.sdkCalls().empty(); }, 700);
    return std::lround(rt::now() - from);
  };
  app.report({{"error"}});
  EXPECT_EQ(secondsToPoll(), 120);
  app.report({{"offersAvailable"}});
  EXPECT_EQ(secondsToPoll(), 600);
  EXPECT_FALSE(app.hasVideo());

  app.report({{"offersAvailable"}});
  app.command("qvRequestResumeGame");
  EXPECT_EQ(secondsToPoll(), 120);
  app.report({{"noOffersAvailable"}});
  app.command("qvRequestPauseGame");
  EXPECT_EQ(secondsToPoll(), 700);
}

TEST(Vungle, JudgesOddViewingTimes) {
  WithSdk app(networkCalled("VungleRewarded"));
  for (const auto& [times, earned] : {std::pair{"5|0", true}, {"0|0", false}, {"5", false}, {"", false}}) {
    app.startVideo();
    app.report({{"adViewed", times}});
    EXPECT_THAT(app.heard(), ElementsAre(earned ? "rewardVideoComplete" : "rewardVideoFail")) << times;
  }
}

TEST(AppLovin, AsksNoBackupOnceItsInterstitialHasLoaded) {
  WithSdk app(networkCalled("AppLovinInterstitial"));
  app.showAd();
  app.report({{"loaded", "interstitial"}, {"loadFailed", "noFill"}});
  EXPECT_EQ(app.backups(), 0);
  EXPECT_FALSE(app.hasVideo());
}

TEST(Fuse, BacksUpAtOnceBeforeItsSessionHasStarted) {
  WithSdk app(networkCalled("Fuse"));
  app.takeOutbox();
  app.showAd();
  EXPECT_EQ(app.backups(), 1);
  EXPECT_THAT(app.sdkCalls(), IsEmpty());
}

TEST(Huale, TakesTheBackKeyAndTheMoreGamesPage) {
  WithSdk app(networkCalled("Huale"));
  app.puppet()->call("handleBackButton");
  app.takeOutbox();
  app.back();
  app.command("qvRequestShowMoreGames");
  EXPECT_THAT(app.sdkCalls(), ElementsAre("onQuit", "showMoreGame"));
  EXPECT_THAT(app.heard(), IsEmpty());
}

TEST(Huale, LeavesTheMoreGamesPageToTheShellWhenItIsAbsent) {
  AdsApp app(Settings{{"hua", ""}});
  app.launch();
  app.command("qvRequestShowMoreGames");
  EXPECT_THAT(app.heard(), Contains("qvwMoreGamesShowing"));
}

TEST(Xplode, IsFoundAsTheNetworkWithMoreGames) {
  WithSdk app(networkCalled("Xplode"));
  app.addNetwork("other");
  dynamic_cast<InterstitialAdManager&>(interstitialAdManager()).showMoreGames();
  EXPECT_THAT(app.sdkCalls(), Contains(R"(presentPromotion["moregames"])"));
}

TEST(MobileCore, ShowsItsBannerFromTheEndOfAGameToTheNextState) {
  WithSdk app(networkCalled("MobileCore"));
  app.takeOutbox();
  app.call("reportGameState", {"game_end"});
  app.call("reportGameState", {"main_menu"});
  app.saysYes = false;
  app.call("reportGameState", {"playing"});
  EXPECT_THAT(app.sdkCalls(), ElementsAre("showStickyBanner", "isStickyBannerShowing", "hideStickyBanner",
                                          "isStickyBannerShowing"));
}

TEST(IqZone, FollowsTheApplication) {
  WithSdk app({.settings = {{"pmp", ""}}, .extension = "brinmoor.iqZone"});
  app.deactivate();
  app.activate();
  EXPECT_THAT(app.sdkCalls(), ElementsAre("create", "pause", "resume"));
}

Network mediaBrixWith(const std::string& setting) {
  Network network = networkCalled("MediaBrix");
  network.settings = {{"mbr", setting}};
  return network;
}

TEST(MediaBrix, ServesEachTypeFromItsZoneWithoutTheShellsMovies) {
  WithSdk app(mediaBrixWith("appID,a;mode,both;achievementText,Won;rewardText,A star;helpTitle,Stuck?"));
  app.report({{"started"}, {"ready", "Android_Rescue"}});
  const auto loads = app.callsTo(MEDIABRIX, "load");
  ASSERT_THAT(loads, SizeIs(2));
  EXPECT_EQ(loads[0][1]["title"], "Won");
  EXPECT_EQ(
      loads[1][1].toJson(),
      R"({"title":"Stuck?","optinbuttonText":"Watch Now!","enticeText":"Just watch this short video for ",)"
      R"("rescueTitle":"Stuck?","loadingText":"Loading","achievementText":"A star","rewardText":"A star",)"
      R"("useMBbutton":"true"})");
  for (const auto* type : {"standard", "achievement", "replace"})
    EXPECT_FALSE(app.hasVideo(type)) << type;

  app.call("supplyRewardUI", {app.callback("opt-in")});
  EXPECT_TRUE(app.hasVideo("help"));
  app.takeOutbox();
  app.call("requestRewardedVideo");
  app.report({{"rewardConfirmed", "Android_Rewards"}, {"closed", "Elsewhere"}, {"closed", "Android_Rescue"}});
  EXPECT_THAT(app.tracked(), ElementsAre("requestRewardedVideo-help", "ShowRewardedVideoCalled-mediabrix",
                                         "showingViewsRescueVideo-mediabrix", "rescueViewdDeclined-mediabrix",
                                         "loadingViewsRescueVideo-mediabrix"));
  EXPECT_THAT(app.heard(), ElementsAre("rewardVideoFail"));
  EXPECT_FALSE(app.shows({.name = "btn_closeFailure"}));
}

TEST(MediaBrix, RetriesOnlyItsRewardsZoneAndOnlyInTheForeground) {
  WithSdk app(mediaBrixWith("appID,a"));
  const auto loadsWithin = [&app](double seconds) {
    app.wait(seconds);
    return app.callsTo(MEDIABRIX, "load");
  };
  app.report({{"started"}, {"unavailable", "Android_Rescue"}});
  EXPECT_THAT(loadsWithin(130), IsEmpty());
  app.report({{"unavailable", "Android_Rewards"}});
  app.deactivate();
  EXPECT_THAT(loadsWithin(130), IsEmpty());

  app.call("isRewardedVideoAvailable", {"achievement", "Three stars!", "One more"});
  app.activate();
  EXPECT_THAT(loadsWithin(119), IsEmpty());
  const auto loads = loadsWithin(130);
  ASSERT_THAT(loads, SizeIs(1));
  EXPECT_EQ(loads[0][0], "Android_Rewards");
  EXPECT_EQ(loads[0][1]["title"], "Three stars!");
  EXPECT_EQ(loads[0][1]["rewardText"], "One more");
}

} // namespace
} // namespace shell
