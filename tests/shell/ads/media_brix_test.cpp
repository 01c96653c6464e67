#include "shell/ads/network_table.hpp"
#include "shell/ads/networks/media_brix_ad.hpp"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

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

TEST(MediaBrix, HoldsOffersBackByItsSkipCountUntilRescuesHaveBeenEarned) {
  AdsApp app;
  app.installExtension(MEDIABRIX);
  app.launch();
  const auto adapter = rt::make<shell::MediaBrixAd>();
  adapter->init();
  app.emit(MEDIABRIX, "ready", "Android_Rescue");
  const auto offersInAThousand = [&adapter] {
    int offers = 0;
    for (int query = 0; query < 1000; ++query)
      offers += adapter->isRewardedVideoAvailable({.videoType = "help"});
    return offers;
  };

  adapter->skipCount = 3;
  EXPECT_NEAR(offersInAThousand(), 250, 50);
  for (int rescue = 0; rescue < 4; ++rescue) {
    app.emit(MEDIABRIX, "rewardConfirmed", "Android_Rescue");
    app.emit(MEDIABRIX, "closed", "Android_Rescue");
  }
  EXPECT_EQ(adapter->skipCount, 0);
  EXPECT_EQ(offersInAThousand(), 1000);
}

} // namespace
} // namespace test
