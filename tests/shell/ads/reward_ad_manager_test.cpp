/*
 * Follows a rewarded video through its manager, from the query of the game to the outcome it hears
 * and the movie that shows the result. The helpers offer, claim and finish are the steps of that
 * path, in that order, and fake networks record which of them was asked for a video. The tests
 * then vary one part at a time: the order of networks, the texts, a refusal, the timers, the
 * game's own opt-in, missing movies and the stage.
 */
#include "shell/ads/ads_app.hpp"
#include "shell/host/app_controller.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

namespace shell {
namespace {

using test::AdsApp;
using testing::ElementsAre;
using testing::IsEmpty;

const test::Query OFFER{.name = "sureButton"};
const test::Query SUCCESS{.name = "btn_closeConfirmation"};
const test::Query FAILURE{.name = "btn_closeFailure"};

/// Launches with one network that has a video.
test::FakeNetwork& launch(AdsApp& app) {
  app.launch();
  app.takeOutbox();
  return app.addNetwork("hyprmx");
}

// The query has to come before each request, which fails without one. It must also answer yes, so
// this helper needs a network that has a video.
void offer(AdsApp& app) {
  EXPECT_TRUE(
      app.call("isRewardedVideoAvailable", {"help", "Rescue!", "Claim 60s", "You got 60s!"}).toBool());
  app.call("requestRewardedVideo");
}

void claim(AdsApp& app) {
  app.tapOn(OFFER);
  app.tapOn({.name = "btn_claimReward"});
}

// Plays the part of the network by telling the manager the outcome directly, so it works even when
// no video has been started.
void finish(AdsApp& app, bool earned) {
  app.run([earned] { earned ? rewardAdManager().videoSuccess() : rewardAdManager().videoFail(); });
}

TEST(RewardManager, TakesAnOfferFromTheQueryToTheReward) {
  AdsApp app;
  launch(app);
  // It registers second but is checked first, as the tracked events show, and having no video it
  // passes the turn to hyprmx.
  app.addNetwork("mediabrix").hasVideo = false;
  offer(app);
  EXPECT_TRUE(app.shows({.text = "Rescue!"}));
  claim(app);
  EXPECT_TRUE(app.shows({.text = "Claim 60s"}));
  EXPECT_THAT(app.asked(), ElementsAre("hyprmx video"));
  EXPECT_THAT(app.tracked(),
              ElementsAre("isRewardedVideoAvailable-help", "rewardStats-getRewardedVideoProvider",
                          "rewardStats-check-mediabrix", "rewardStats-mediabrix-fail",
                          "rewardStats-check-hyprmx", "rewardStats-hyprmx-success",
                          "requestRewardedVideo-help", "rewardStats-showOptIn-hyprmx",
                          "rewardStats-showOptIn-help-hyprmx", "rewardStats-userOptIn-hyprmx",
                          "ShowRewardedVideoCalled-hyprmx"));
  EXPECT_THAT(app.heard(), IsEmpty());

  finish(app, true);
  EXPECT_THAT(app.heard(), ElementsAre("rewardVideoComplete"));
  EXPECT_FALSE(app.shows(OFFER));
  EXPECT_TRUE(app.shows({.text = "You got 60s!"}));
  app.tapOn(SUCCESS);
  EXPECT_FALSE(app.shows(SUCCESS));

  app.call("requestRewardedVideo");
  EXPECT_THAT(app.heard(), ElementsAre("rewardVideoFail")) << "a request needs a query of its own";
}

TEST(RewardManager, FollowsTheServersOrder) {
  // Without an answer from the server the built-in order finds the test network. In the second
  // case the 7 is passed over and vungle wins, although it registers last. An empty list, broken
  // JSON or an object leaves no network at all and does not bring the built-in order back.
  const std::pair<std::string, std::string> cases[] = {{"", "testRewardVideoAd"},
                                                       {R"([7, "vungle", "testRewardVideoAd"])", "vungle"},
                                                       {"[]", ""},
                                                       {"oops", ""},
                                                       {"{}", ""}};
  for (const auto& [order, chosen] : cases) {
    SCOPED_TRACE(order);
    AdsApp app;
    if (!order.empty())
      app.answer("/api/getRewardedAdOrder", {order});
    app.launch();
    app.addNetwork("testRewardVideoAd");
    app.addNetwork("vungle");
    EXPECT_EQ(app.hasVideo(), !chosen.empty());
    EXPECT_EQ(app.logged("found:" + chosen), !chosen.empty());
  }
}

TEST(RewardManager, FillsInDefaultTextsWhichTheMediaBrixSettingMayChange) {
  // Only rewardText is replaced, by "A pearl"; "Good job!" and "Bonus Awarded!" are defaults that
  // stay.
  AdsApp app(test::Settings{{"mbr", "appID,1;rewardText,A pearl"}});
  launch(app);
  app.call("isRewardedVideoAvailable");
  app.call("requestRewardedVideo");
  claim(app);
  EXPECT_TRUE(app.shows({.text = "Good job!"}));
  EXPECT_TRUE(app.shows({.text = "A pearl"}));
  finish(app, true);
  EXPECT_TRUE(app.shows({.text = "Bonus Awarded!"}));
}

TEST(RewardManager, DecliningFailsWithoutAResultAndTheNextOfferStartsAfresh) {
  AdsApp app;
  launch(app);
  offer(app);
  app.tapOn({.name = "noThanksButton"});
  app.tapOn({.name = "btn_cancel"});
  EXPECT_THAT(app.heard(), ElementsAre("rewardVideoFail"));
  EXPECT_FALSE(app.shows(OFFER) || app.shows(FAILURE));
  offer(app);
  EXPECT_TRUE(app.shows(OFFER));
  EXPECT_FALSE(app.shows({.name = "btn_cancel"}));
}

TEST(RewardManager, StartsOneVideoAndACancelThenLeavesTheOutcomeToTheNetwork) {
  for (const bool earned : {true, false}) {
    SCOPED_TRACE(earned);
    AdsApp app;
    launch(app);
    app.call("customOptIn", {true});
    offer(app);
    claim(app);
    // Neither this second claim nor the opt-in after it may start another video, so the network is
    // still asked only once.
    claim(app);
    app.call("customOptIn", {true});
    EXPECT_THAT(app.asked(), ElementsAre("hyprmx video"));
    app.tapOn({.name = "noThanksButton"});
    app.tapOn({.name = "btn_cancel"});
    EXPECT_FALSE(app.shows(OFFER));
    EXPECT_THAT(app.heard(), IsEmpty());

    finish(app, earned);
    EXPECT_THAT(app.heard(), ElementsAre(earned ? "rewardVideoComplete" : "rewardVideoFail"));
    EXPECT_EQ(app.shows(SUCCESS), earned);
    EXPECT_EQ(app.shows(FAILURE), !earned);

    offer(app);
    claim(app);
    finish(app, earned);
    // Reading what was heard also clears it, so the last check sees the refusal alone.
    app.heard();
    offer(app);
    app.tapOn({.name = "noThanksButton"});
    app.tapOn({.name = "btn_cancel"});
    EXPECT_THAT(app.heard(), ElementsAre("rewardVideoFail")) << "a new offer is declined as ever";
  }
}

TEST(RewardManager, EveryResultTimerClosesWhateverResultIsShownThen) {
  AdsApp app;
  launch(app);
  finish(app, true);
  app.wait(3);
  finish(app, true);
  app.tapOn(SUCCESS);
  app.wait(3);
  finish(app, false);
  EXPECT_THAT(app.heard(), ElementsAre("rewardVideoComplete", "rewardVideoComplete", "rewardVideoFail"));
  // This is about 9.5 after the first success and 3.5 after the failure appeared. The timer of
  // that first success is still running, and when it ends at about 10 it closes the failure.
  app.wait(3.5);
  EXPECT_TRUE(app.shows(FAILURE));
  app.wait(1);
  EXPECT_FALSE(app.shows(FAILURE));
  // The wait ends at about 14.5. Had the success at 3 started a timer too, it would have ended at
  // about 13 and closed this movie.
  finish(app, false);
  app.wait(4);
  EXPECT_TRUE(app.shows(FAILURE)) << "the repeated success started no timer";
}

TEST(RewardManager, TheGamesOwnOptInReplacesEveryMovie) {
  AdsApp app;
  launch(app);
  app.call("supplyRewardUI", {app.callback("opt-in")});
  offer(app);
  // Refusing here starts nothing but leaves the offer open: the game hears no failure, and the yes
  // that follows still starts the video.
  app.call("customOptIn", {false});
  EXPECT_THAT(app.asked(), IsEmpty());
  app.call("customOptIn", {true});
  EXPECT_THAT(app.asked(), ElementsAre("hyprmx video"));
  finish(app, true);
  EXPECT_THAT(app.heard(), ElementsAre("opt-in", "rewardVideoComplete"));
  EXPECT_FALSE(app.shows(OFFER) || app.shows(SUCCESS));

  app.call("supplyRewardUI");
  offer(app);
  EXPECT_TRUE(app.shows(OFFER));
}

TEST(RewardManager, ForgetsTheOptInOfAGameThatHasGone) {
  AdsApp app;
  launch(app);
  app.call("supplyRewardUI", {app.callback("opt-in")});
  app.run([] {
    GameWrapper& host = QVGameWrapper::instance().appController->gameWrapper();
    host.shutdownGame();
    host.loadGame("game.so");
  });
  ASSERT_TRUE(app.waitForGame());
  offer(app);
  EXPECT_TRUE(app.shows(OFFER));
}

TEST(RewardManager, TheGameHearsAnOutcomeWithoutMoviesAndFromABrokenNetwork) {
  {
    AdsApp app;
    app.replaceFile("brandOptIn-l.movie", "no movie");
    app.removeFile("rewardSuccess-l.movie");
    launch(app);
    offer(app);
    // The unreadable offer movie has already failed the request. The success is still passed on,
    // although its own movie is missing.
    finish(app, true);
    EXPECT_THAT(app.heard(), ElementsAre("rewardVideoFail", "rewardVideoComplete"));
  }
  AdsApp app;
  launch(app).throwsOnVideo = true;
  offer(app);
  claim(app);
  EXPECT_THAT(app.heard(), ElementsAre("rewardVideoFail"));
  EXPECT_TRUE(app.shows(FAILURE));
}

TEST(RewardManager, KeepsTouchesFromAGpuGameUntilTheResultIsClosed) {
  AdsApp app;
  launch(app);
  bool touchable = true;
  rt::Ref<rt::DynamicObject> root = rt::make<rt::DynamicObject>();
  root->field("touchable", touchable);
  QVGameWrapper::instance().gpuFrameworkClass = rt::make<rt::DynamicObject>();
  QVGameWrapper::instance().gpuFrameworkClass->field("root", root);
  offer(app);
  EXPECT_FALSE(touchable);
  claim(app);
  finish(app, false);
  EXPECT_FALSE(touchable);
  app.tapOn(FAILURE);
  EXPECT_TRUE(touchable);
  // The flag is destroyed before the application, so the wrapper must let go of the object bound
  // to it first.
  QVGameWrapper::instance().gpuFrameworkClass = nullptr;
}

TEST(RewardManager, ScalesItsMoviesOnlyOnAStageThatIsNotScaled) {
  // The same button ends at 90 under "noScale" and twice as far, at 180, under "noScaleForced".
  for (const auto& [mode, right] : {std::pair{"noScale", 90}, {"noScaleForced", 180}}) {
    AdsApp app(test::Settings{{"stg", mode}});
    launch(app);
    app.stage().setWindowSize({2048, 1200});
    offer(app);
    EXPECT_EQ(app.find(OFFER)->stageBounds().right(), right);
  }
}

} // namespace
} // namespace shell
