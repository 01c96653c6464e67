#include "shell/ads/ads_app.hpp"
#include "shell/ads/mediation/ravlin.hpp"

namespace shell {
namespace {

using test::Settings;
using test::Texts;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

const std::string RAVLIN(Ravlin::EXTENSION_ID);

/// A launched build with the mediation library.
class Mediated final : public test::AdsApp {
public:
  explicit Mediated(Settings settings = {{"zbq", ""}}, rt::Record answers = {}, test::Setup setup = {})
      : AdsApp(std::move(settings), std::move(setup)) {
    installExtension(RAVLIN, std::move(answers));
    launch();
    setUpCalls = takeCalls();
  }

  Texts takeCalls() {
    const Texts calls = callsOf(RAVLIN);
    heard();
    return calls;
  }

  Texts setUpCalls;
};

TEST(Mediation, SetsUpThePlacementsThatTheSettingIncludes) {
  {
    Mediated app(Settings{{"zbq", "includeSuccess,TRUE;neutralFilter,n;secondNeutralFilter,s"}});
    EXPECT_THAT(app.setUpCalls, ElementsAre("initialize", "rewardedAdSetupComplete"));
  }
  Mediated app(Settings{
      {"zbq", "customUI,true;includeSuccess,true;successFilter,s;successTitle,Won;"
              "includeHelper,true;helperFilter,h;helperText,Time;includeNeutral,true;neutralFilter,n;"
              "neutralTitle,Hi;neutralText,Body;includeSecondNeutral,true;secondNeutralFilter,m"}});
  EXPECT_THAT(
      app.setUpCalls,
      ElementsAre("initialize", R"(filterSuccessAds[null,"s"])", R"(setSuccessAdsAutoMode["Won",null,true])",
                  R"(filterHelperAds[null,"h"])", R"(setHelperAdsAutoMode[null,"Reward:","Time","OK",true])",
                  R"(filterNeutralAds["firstNeutral","n"])", R"(setNeutralAdsAutoMode["Hi","Body",true])",
                  R"(filterNeutralAds["secondNeutral","m"])", "rewardedAdSetupComplete"));
}

TEST(Mediation, WithoutTheLibraryThereAreNoManagersAndARequestFails) {
  test::AdsApp app({{"zbq", ""}, {"trv", ""}});
  app.launch();
  EXPECT_TRUE(app.logged("Error initializing ad managers!!"));
  EXPECT_TRUE(app.logged("Error setting up testRewardVideoManager"));
  app.heard();
  EXPECT_FALSE(app.hasVideo());
  app.call("showAdvertisement");
  app.call("reportGameState", {"game_end"});
  app.command("qvShowAdOverlay");
  app.call("requestRewardedVideo");
  EXPECT_THAT(app.heard(), ElementsAre("rewardVideoFail"));
}

TEST(Mediation, EachTypeHasAPlacementOfItsOwn) {
  const struct {
    std::string type, placement, show, granted, label;
  } cases[] = {{"achievement", "Success", R"(showSuccessAd["success",null])", "achieve", "achieve"},
               {"help", "Helper", R"(showHelperAd["helper",null])", "helper", "help"},
               {"standard", "Neutral", R"(showNeutralAd["neutral","firstNeutral"])", "standard", "standard"}};
  Mediated app;
  for (const auto& row : cases) {
    const auto report = [&](const char* what) {
      app.emit(RAVLIN, "on" + row.placement + what, "firstNeutral");
    };
    report("RewardedAdReady");
    report("RewardedAdUnavailable");
    EXPECT_FALSE(app.hasVideo(row.type));
    report("RewardedAdReady");
    for (const std::string type : {"replace", "achievement", "help", "standard"})
      EXPECT_EQ(app.hasVideo(type), type == row.type);

    app.hasVideo(row.type);
    app.call("requestRewardedVideo");
    EXPECT_FALSE(app.hasVideo(row.type));
    EXPECT_EQ(app.takeCalls().back(), row.show);
    for (const auto* what :
         {"RewardedAdDismissed", "RewardGranted", "RewardedAdDismissed", "RewardedAdFailed"})
      report(what);
    EXPECT_THAT(app.tracked(),
                ElementsAre("rewardDismissed-ravlin-" + row.label, "rewardComplete-ravlin-" + row.granted,
                            "rewardDismissed-ravlin-" + row.label, "rewardFail-ravlin-" + row.label));
    EXPECT_THAT(app.heard(), ElementsAre("rewardVideoFail", "rewardVideoComplete", "rewardVideoFail"));
  }
}

TEST(Mediation, SendsMessagesThatOnlySomeGamesTake) {
  Mediated app({{"zbq", ""}}, {}, {.services = {{"puppet", "oldApi"}}});
  for (const auto* code :
       {"onHelperRewardGranted", "onHelperRewardedAdDismissed", "onInterstitialAdsAvailable",
        "onInterstitialAdDismissed", "onInterstitialAdFailed", "onSomethingNew"})
    app.emit(RAVLIN, code);
  EXPECT_THAT(app.heard(), ElementsAre("rewardVideoComplete", "rewardVideoDismissed", "interstitialDismissed",
                                       "interstitialFailed"));
}

TEST(Mediation, KeepsTheTwoNeutralFiltersApart) {
  Mediated app;
  const auto ready = [&app](const rt::Value& filter) {
    return app.call("isRewardedVideoAvailableFiltered", {"standard", filter}).toBool();
  };
  app.emit(RAVLIN, "onNeutralRewardedAdReady", "");
  EXPECT_TRUE(ready("secondNeutral"));
  EXPECT_FALSE(ready(nullptr));
  app.emit(RAVLIN, "onNeutralRewardedAdReady", "firstNeutral");
  app.call("requestRewardedVideoFiltered", {"standard", "secondNeutral"});
  EXPECT_FALSE(ready("secondNeutral"));
  EXPECT_TRUE(ready(nullptr));

  app.takeCalls();
  app.call("requestRewardedVideoFiltered", {"standard"});
  EXPECT_THAT(app.tracked(), ElementsAre("requestRewardedVideoFiltered-standard-null"));
  EXPECT_THAT(app.takeCalls(), ElementsAre(R"(getNeutralAdNetworkName["firstNeutral"])",
                                           R"(doesNeutralAdProvideGUI["firstNeutral"])",
                                           R"(showNeutralAd["neutral","firstNeutral"])"));
}

TEST(Mediation, OffersTheGamesOptInUnlessTheAdvertHasItsOwn) {
  Mediated app({{"zbq", ""}}, {{"getHelperAdNetworkName", "net"}, {"doesSuccessAdProvideGUI", true}});
  app.call("supplyRewardUI", {app.callback("opt-in")});
  app.call("requestRewardedVideoFiltered", {"help", "f"});
  app.call("customOptIn", {false});
  app.call("customOptInFiltered", {false, "f"});
  EXPECT_THAT(app.callsOf(RAVLIN),
              ElementsAre("getHelperAdNetworkName[null]", R"(doesHelperAdProvideGUI["f"])",
                          R"(getHelperAdNetworkName["f"])"));
  EXPECT_THAT(app.tracked(),
              ElementsAre("requestRewardedVideoFiltered-help-f", "rewardStats-showCustomOptIn-net",
                          "rewardStats-showCustomOptIn-help-net", "rewardStats-customOptOut-net",
                          "rewardStats-customOptOut-help-net", "rewardStats-customOptInFiltered-net",
                          "rewardStats-customOptInFiltered-help-net-f"));
  EXPECT_THAT(app.heard(), ElementsAre("opt-in"));
  app.call("customOptInFiltered", {true, "f"});
  app.call("customOptIn", {true});
  EXPECT_THAT(app.takeCalls(),
              ElementsAre(R"(showHelperAd["helper","f"])", R"(showHelperAd["helper",null])"));

  app.call("requestRewardedVideoFiltered", {"achievement"});
  EXPECT_THAT(app.callsOf(RAVLIN), Contains(R"(showSuccessAd["success",null])"));
  EXPECT_THAT(app.heard(), IsEmpty());
}

TEST(Mediation, HandsCurrencyToTheGameThatListens) {
  Mediated app;
  app.emit(RAVLIN, "onVirtualCurrencyGranted", "5");
  std::vector<int> amounts;
  app.call("listenForCurrencyEvent",
           {rt::Function(app.stage(), [&](int amount) { amounts.push_back(amount); })});
  for (const auto* level : {"25", "", "99999999999999"})
    app.emit(RAVLIN, "onVirtualCurrencyGranted", level);
  EXPECT_THAT(amounts, ElementsAre(25, 0, 0));
}

TEST(Mediation, CarriesTheGamesOtherCallsAndCommands) {
  Mediated app({{"zbq", ""}, {"stg", "noScaleForced"}, {"ask", "5"}});
  app.call("showAdvertisement");
  app.call("reportGameState", {"playing"});
  app.call("logEvent", {"won"});
  app.call("scheduleLocalNotification", {9.9, "Title", "Text"});
  app.call("showCurrencyOffer");
  for (const auto* placement : {"standard", "achievement", "help"})
    app.call("changeMediabrixZone", {placement, "T", "R", true, 7});
  app.command("qvShowAd", {256, 50});
  app.command("qvShowNextAd");
  app.command("qvRemoveAd");
  app.command("qvShowAdOverlay", {0, 0.25, 0.5, 1, true, false});
  app.command("qvRequestShowMoreGames");
  EXPECT_THAT(
      app.callsOf(RAVLIN),
      ElementsAreArray<std::string>(
          {"showInterstitialAd", R"(enterGameScreen["playing",true])", R"(reportGameEvent["won"])",
           R"(enableLocalNotificationWithDelay["Title","Text",9])", R"(reportAchievement["offer_wall"])",
           R"(setSuccessAdsAutoMode["T","R",true])", R"(setSuccessAdsVars["mediabrix","{ \"zone\": 7 } "])",
           R"(setHelperAdsAutoMode["T","Reward:","R","OK",true])",
           R"(setHelperAdsVars["mediabrix","{ \"zone\": 7 } "])",
           "showAdOverlay" + rt::Value(rt::List{0.25, 50.0 / 600, 556.0 / 1024, 0.5, 100, false}).toJson(),
           "advanceAdOverlay", "hideAdOverlay[100]", "showAdOverlay[0,0.25,0.5,1,100,true]",
           "showMoreGames"}));
  EXPECT_THAT(app.heard(), IsEmpty());
}

TEST(Mediation, WidensItsAdvertBoxInPortrait) {
  Mediated app({{"zbq", ""}, {"stg", "noScaleForced"}}, {}, {.frame = {600, 1024}});
  app.command("qvShowAd", {0, 400});
  EXPECT_THAT(app.callsTo(RAVLIN, "showAdOverlay"),
              ElementsAre(rt::List{-50.0 / 600, 400.0 / 1024, 350.0 / 600, 650.0 / 1024, 100, false}));
}

} // namespace
} // namespace shell
