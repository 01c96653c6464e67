#include "runtime/platform/extension.hpp"
#include "shell/ads/ads_app.hpp"
#include "shell/ads/utility.hpp"
#include "shell/device/device_shared_object.hpp"
#include "shell/services/game_services_manager.hpp"
#include "shell/startup/platform_extensions.hpp"

namespace shell {
namespace {

using test::AdsApp;
using test::Texts;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

/// Launches with fake networks of those names and that answer to the request for weights.
std::vector<test::FakeNetwork*> launch(AdsApp& app, const Texts& names, const std::string& weights = "") {
  if (!weights.empty())
    app.answer("/api/network", {weights});
  app.start();
  std::vector<test::FakeNetwork*> networks;
  for (const auto& name : names)
    networks.push_back(&app.addNetwork(name));
  EXPECT_TRUE(app.waitForGame());
  return networks;
}

std::map<std::string, int> countDraws(AdsApp& app, int requests) {
  std::map<std::string, int> counts;
  for (int request = 0; request < requests; ++request)
    app.showAd("");
  for (const auto& asked : app.asked())
    ++counts[asked.substr(0, asked.find('@'))];
  return counts;
}

TEST(InterstitialManager, AsksForItsWeightsWithEncodedValues) {
  AdsApp app;
  app.installExtension("com.zbq.zudi", {{"getZUDI", "a&b=c d"}});
  app.launch();
  ASSERT_THAT(app.requests("/api/network"), SizeIs(1));
  EXPECT_EQ(app.requests("/api/network")[0].target,
            "/api/network?c=googleplay&o=landscape&p=brinmoor&d=a%26b%3Dc%20d");
}

/// An answer whose package weights have that many entries, of which only the last names a network that is
/// there.
std::string weighing(int entries) {
  std::string answer = R"({"network":"first","packageNetworkWeights":[)";
  for (int entry = 1; entry < entries; ++entry)
    answer += R"({"network":"absent","weight":1},)";
  return answer + R"({"network":"b","weight":1}]})";
}

TEST(InterstitialManager, ChoosesTheNetworkThatTheAnswerLeadsTo) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "admob"},
      {"<html>", "admob"},
      {"null", "admob"},
      {R"({"network":"b"})", "b"},
      {R"({"network":"absent"})", "first"},
      {R"({})", "first"},
      {R"({"network":"b","packageNetworkWeights":7})", "b"},
      {R"({"network":"b","packageNetworkWeights":[{"network":"absent","weight":9},null]})", "b"},
      {R"({"network":"first","packageNetworkWeights":[{"network":"b","weight":1}]})", "b"},
      {R"({"network":"b","packageNetworkWeights":[{"network":"default","weight":1}]})", "first"},
      {R"({"network":"b","packageNetworkWeights":[{"network":"default","weight":1}],"defaultNetworkWeights":[]})",
       "first"},
      {R"({"packageNetworkWeights":[{"network":"default","weight":1}],
           "defaultNetworkWeights":[{"network":"b","weight":1}]})",
       "b"},
      {weighing(1000), "b"},
      {weighing(1001), "first"},
  };
  for (const auto& [answer, chosen] : cases) {
    SCOPED_TRACE(answer);
    AdsApp app;
    launch(app, {"first", "admob", "b"}, answer);
    app.call("showAdvertisement", {"door"});
    EXPECT_THAT(app.asked(), ElementsAre(chosen + "@door"));
    EXPECT_THAT(app.tracked(), testing::Contains("AdCalled-" + chosen));
  }
}

TEST(InterstitialManager, DrawsByTheWeightsUnlessTheModeIsAll) {
  const std::string weights = R"("packageNetworkWeights":[{"network":"a","weight":150},
    {"network":"b","weight":24.5},{"network":"c","weight":0},{"network":"c"}]})";
  {
    AdsApp app;
    launch(app, {"a", "b", "c"}, "{" + weights);
    EXPECT_TRUE(app.logged("Private Weights Count:125"));
    auto counts = countDraws(app, 1000);
    EXPECT_NEAR(counts["b"], 200, 50);
    EXPECT_EQ(counts["c"], 0);
  }
  AdsApp app;
  launch(app, {"a", "b", "c"}, R"({"network":"all",)" + weights);
  EXPECT_NEAR(countDraws(app, 900)["c"], 300, 60);
}

TEST(InterstitialManager, SkipsItsFirstRequestsAndDoesNotCountThem) {
  const std::pair<test::Settings, int> cases[] = {
      {{}, 0},
      {{{"ask", "2"}, {"qui", "true"}}, 2},
      {{{"qui", "true"}}, 1},
      {{{"ask", "0"}, {"qui", "true"}}, 1},
      {{{"ask", "many"}, {"qui", "true"}}, 0},
  };
  for (const auto& [settings, skipped] : cases) {
    AdsApp app(settings);
    launch(app, {"a"});
    EXPECT_EQ(countDraws(app, 7 + skipped)["a"], 7);
    EXPECT_FALSE(app.logged("Checking for email opt-in"));
    app.showAd();
    EXPECT_TRUE(app.logged("Checking for email opt-in"));
  }
}

TEST(InterstitialManager, GivesItsEighthRequestToTheNewsletter) {
  AdsApp app(test::Settings{{"eml", "news@example.org"}});
  launch(app, {"a"});
  app.wait(1);
  EXPECT_EQ(countDraws(app, 7)["a"], 7);
  EXPECT_EQ(countDraws(app, 1)["a"], 0);
  EXPECT_EQ(countDraws(app, 9)["a"], 9);
}

TEST(InterstitialManager, ForcingPassesTheGameServicesButNotTheDevicesSwitch) {
  struct AdFree final : IGameServicesAPI {
    std::string getName() const override { return "ad-free"; }
    bool disableAds() override { return true; }
  };
  AdsApp app;
  launch(app, {"a"});
  GameServicesManager::addProvider(rt::make<AdFree>());
  app.showAd("plain");
  app.showAd("forced", true);
  DeviceSharedObject::instance()->data().set("air.brinmoor_disableAds", "true");
  app.showAd("switched off", true);
  EXPECT_THAT(app.asked(), ElementsAre("a@forced"));
}

TEST(InterstitialManager, GivesWayToTheRatingPromptOnTheCountThatMeetsItsConditions) {
  AdsApp app(test::Settings{{"rat", "2"}});
  int events = 0;
  rt::Extension::install(std::string(RatingPrompt::EXTENSION_ID),
                         [&](const std::string& name, const rt::List&) {
                           events += name == "incrementEventCount";
                           return rt::Value(name == "isSupported" || events >= 2);
                         });
  launch(app, {"a"});
  for (const auto* location : {"1", "2", "3"})
    app.showAd(location);
  EXPECT_THAT(app.asked(), ElementsAre("a@1", "a@3"));
}

TEST(InterstitialManager, BacksUpWithWeightedNetworksThatHaveNotFailed) {
  AdsApp app;
  const auto networks = launch(app, {"a", "b", "c"}, R"({"packageNetworkWeights":[{"network":"a","weight":1},
    {"network":"b","weight":1},{"network":"c","weight":1}]})");
  app.run([] { interstitialAdManager().showBackupAd(); });
  EXPECT_THAT(app.asked(), IsEmpty());

  for (auto* network : networks)
    network->failsInterstitials = true;
  for (const std::string location : {"one", "two"}) {
    app.takeOutbox();
    app.showAd(location);
    EXPECT_THAT(app.asked(), UnorderedElementsAre("a@" + location, "b@" + location, "c@" + location));
    EXPECT_THAT(app.tracked(), SizeIs(1));
    EXPECT_TRUE(app.logged("no more backup ad providers."));
  }
}

TEST(InterstitialManager, StopsAfterFiveBackups) {
  AdsApp app;
  launch(app, {"a"})[0]->failsInterstitials = true;
  app.showAd();
  EXPECT_THAT(app.asked(), testing::AllOf(SizeIs(6), Each("a@here")));
  EXPECT_TRUE(app.logged("Unable to show an ad"));
}

TEST(InterstitialManager, DrawsAHundredTimesForABackupBeforeTakingOneByPosition) {
  AdsApp app;
  // Registering the second network swaps the two, so that "a" stands second.
  launch(app, {"a", "b"}, R"({"packageNetworkWeights":[{"network":"b","weight":1}]})")[1]
      ->failsInterstitials = true;
  app.showAd();
  EXPECT_THAT(app.asked(), ElementsAre("b@here", "a@here"));
  EXPECT_EQ(std::ranges::count_if(app.outbox().log,
                                  [](const std::string& line) {
                                    return line.ends_with(
                                        "Network:b has already failed.  Trying for another.");
                                  }),
            100);
}

TEST(InterstitialManager, BacksUpByPositionWhenEveryDrawHasFailedButNeverWithThePrimary) {
  for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    AdsApp app({}, {.seed = seed});
    launch(app, {"admob", "b", "c", "d", "e"})[0]->failsInterstitials = true;
    app.showAd();
    EXPECT_THAT(app.asked(), ElementsAre("admob@here", testing::Ne("admob@here")));
  }
}

TEST(InterstitialManager, MakesARequestOfAListedStateBeforeHandingItOn) {
  AdsApp app(test::Settings{{"gta", "level_end, playing"}});
  launch(app, {"a"});
  app.call("reportGameState", {"level_end"});
  app.call("reportGameState", {"playing"});
  EXPECT_THAT(app.asked(), ElementsAre("a@level_end_autoAd", "a:level_end", "a:playing"));
}

TEST(Shuffle, MovesEveryElement) {
  test::TestApp app;
  for (int round = 0; round < 50; ++round) {
    std::vector<int> list{0, 1, 2, 3};
    Utility::shuffleKnuth(list);
    for (int index = 0; index < 4; ++index)
      EXPECT_NE(list[index], index);
  }
}

} // namespace
} // namespace shell
