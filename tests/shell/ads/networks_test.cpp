/*
 * Puts the ad networks of the table through launch, readiness, showing and failure, then checks
 * what is peculiar to single ones. The parameterised test launches an application for one network
 * and lets its role choose among three check functions. SDK reports go in through WithSdk, and the
 * results come back as SDK calls, tracked events and what the game heard. Many of these lists are
 * matched exactly, so the outbox is emptied before a step whose calls alone should count.
 */
#include "shell/ads/interstitial_ad_manager.hpp"
#include "shell/ads/network_table.hpp"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

void checkInterstitials(WithSdk& app, const Network& network) {
  app.showAd();
  EXPECT_THAT(app.sdkCalls(), ElementsAreArray(network.showCalls));
  EXPECT_THAT(app.tracked(), ElementsAre("AdCalled-" + network.name));
  EXPECT_EQ(app.backups(), 0);

  // A network with no way to fail is tried in both ways at once: its SDK says no and a bare
  // "failed" is reported, yet no backup may be asked for. One that fails by reports alone keeps an
  // SDK that says yes, so its single backup must come from the reports.
  const bool neverFails = network.failure.empty() && !network.failsBySayingNo;
  app.takeOutbox();
  app.saysYes = !(neverFails || network.failsBySayingNo);
  app.showAd();
  app.report(neverFails ? std::vector<Report>{{"failed"}} : network.failure);
  EXPECT_EQ(app.backups(), neverFails ? 0 : 1);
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

// The outbox was emptied before this check, so the exact list at the end also shows that neither
// the request for an ad nor the "failed" report led to an SDK call.
void checkShowingByItself(WithSdk& app) {
  app.showAd();
  EXPECT_TRUE(app.logged("No Ad Providers Available"));
  EXPECT_FALSE(app.hasVideo());
  app.deactivate();
  app.activate();
  app.report({{"failed"}});
  EXPECT_THAT(app.sdkCalls(), ElementsAre("pause", "resume"));
}

void checkAbsence(const Network& network) {
  AdsApp app(network.settings);
  // HyprMX and Supersonic ask this one for the advertising identifier, so they would fail for its absence
  // too.
  if (network.extension != ADMOB)
    app.installExtension(ADMOB);
  app.launch();
  EXPECT_TRUE(app.logged("Error setting up " + network.setUpError));
  app.showAd();
  EXPECT_TRUE(app.logged("No Ad Providers Available"));
}

class EveryNetwork : public testing::TestWithParam<Network> {};

TEST_P(EveryNetwork, StartsShowsAndFails) {
  const Network& network = GetParam();
  if (!network.extension.empty())
    checkAbsence(network);

  WithSdk app(network);
  EXPECT_THAT(app.sdkCalls(), ElementsAreArray(network.startCalls));
  app.report(network.readiness);
  app.takeOutbox();
  switch (network.role) {
  case Role::Interstitials:
    return checkInterstitials(app, network);
  case Role::RewardedVideos:
    return checkRewardedVideos(app, network);
  case Role::ByItself:
    return checkShowingByItself(app);
  }
}

// The printed network becomes the name of the test, so PrintTo must give a text of letters, digits
// and underscores that differs for each network.
INSTANTIATE_TEST_SUITE_P(, EveryNetwork, testing::ValuesIn(allNetworks()), testing::PrintToStringParamName());

TEST(Networks, StartInTheirOrderWhateverBecomesOfTheOthers) {
  Settings settings;
  // Settings for every network that needs an extension go in, but only three extensions are
  // installed below. The others cannot set themselves up, and that must not keep these three from
  // starting.
  for (const Network& network : allNetworks())
    if (!network.extension.empty())
      settings.insert(network.settings.begin(), network.settings.end());
  AdsApp app(settings);
  for (const auto* extension : {"brinmoor.mobileCore", "brinmoor.xplode", "brinmoor.heyzap"})
    app.installExtension(extension);
  app.launch();
  EXPECT_TRUE(app.logged("Created Ad Provider:mobilecore"));
  app.showAd();
  EXPECT_THAT(app.tracked(), Contains("AdCalled-xplode")) << "the first to register is the default";
}

TEST(Networks, TrackWhyTheyFailed) {
  const std::tuple<const char*, Report, Texts> cases[] = {
      {"AdMob", {"failedToReceive", "no fill"}, {"adFailed-admob", "adFailed-admob-no fill"}},
      {"Supersonic", {"initFailed", "bad key"}, {"onError-supersonic", "errorDetails-bad key"}},
      {"Supersonic", {"initialized", "0"}, {"onNoOffersAvailable-supersonic"}},
      {"MediaBrix", {"unavailable", "Android_Rewards"}, {"Android_Rewards-Unavailable-mediabrix"}}};
  for (const auto& [title, report, events] : cases) {
    WithSdk app(networkCalled(title));
    app.takeOutbox();
    app.report({report});
    EXPECT_EQ(app.tracked(), events);
  }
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
  // HyprMX and Supersonic report that their offers have gone. The two with empty lists report
  // nothing, so for them the loss shows only in the SDK saying no after hasVideo was told yes.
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
  // The invoked "error" settles nothing, the cancellation fails the video, and the completion then
  // comes too late to count. That is why a single rewardFail is tracked and the game hears one
  // outcome.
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
    // The outbox is empty at the start, so the first SDK call ends the wait. The limit lies above
    // the longest expected interval of 600, so a result of 700 means that no poll came at all.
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
  // Having no offer would bring a poll after 120, but the pause that follows must hold it back for
  // the whole wait.
  app.report({{"noOffersAvailable"}});
  app.command("qvRequestPauseGame");
  EXPECT_EQ(secondsToPoll(), 700);
}

TEST(Vungle, JudgesOddViewingTimes) {
  WithSdk app(networkCalled("VungleRewarded"));
  // The level holds two numbers with a bar between them. "5|0" earns the reward although its
  // second number is zero, "0|0" does not, and a text without the bar fails. The first pair is
  // spelled out because the braced ones take their type from it.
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
  // The cast reaches showMoreGames on the concrete manager and throws if another kind is in place.
  // The network added above must not be picked for the page.
  dynamic_cast<shell::InterstitialAdManager&>(shell::interstitialAdManager()).showMoreGames();
  EXPECT_THAT(app.sdkCalls(), Contains(R"(presentPromotion["moregames"])"));
}

TEST(MobileCore, ShowsItsBannerFromTheEndOfAGameToTheNextState) {
  WithSdk app(networkCalled("MobileCore"));
  app.takeOutbox();
  app.call("reportGameState", {"game_end"});
  app.call("reportGameState", {"main_menu"});
  // At "main_menu" the SDK said that the banner was showing, so it was hidden. Now it says no, so
  // "playing" asks once more but hides nothing, which makes four calls in all.
  app.saysYes = false;
  app.call("reportGameState", {"playing"});
  EXPECT_THAT(app.sdkCalls(), ElementsAre("showStickyBanner", "isStickyBannerShowing", "hideStickyBanner",
                                          "isStickyBannerShowing"));
}

} // namespace
} // namespace test
