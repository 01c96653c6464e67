/*
 * Checks the hub that passes a game's scores, achievements and menu states to several game service
 * providers, and then the providers one at a time. The hub tests use stub providers or missing and
 * failing extensions. The others share a fixture that launches a store build with one provider and
 * an extension answering from a record; that record also decides which calls are kept for
 * comparison. Most of them follow a sequence in which earlier dismissals, sign-ins or pauses
 * change what later calls do.
 */
#include "runtime/platform/extension.hpp"
#include "shell/ads/ad_managers.hpp"
#include "shell/host/app_controller.hpp"
#include "shell/hosted_game.hpp"
#include "shell/services/game_services_manager.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto LOOTSIE = "com.zbq.LootsieExtension";
constexpr auto SESSION_M = "platform.sessionM";
constexpr auto GOOGLE = "platform.googlePlayGames";
constexpr auto GAME_CIRCLE = "platform.gameCircle";

/// A store build with one provider, whose outside service answers from a record that the test may change.
class Provider : public testing::Test {
protected:
  // Starts afresh with one setting and one extension, and may be called repeatedly in a test. The
  // old app goes before the list is cleared, so calls made while it shuts down do not count for
  // the next one.
  void launch(const std::string& key, const std::string& value, const std::string& extension) {
    _app.reset();
    _calls.clear();
    _app = std::make_unique<test::HostedGame>(test::Setup{.settings = {{"ctx", "amazon"}, {key, value}}});
    // A name found in the answers is a question and goes unrecorded; others are kept as name plus
    // JSON arguments, for example submitScore["B1",2.5].
    rt::Extension::install(extension, [this](const std::string& name, const rt::List& arguments) {
      if (!_answers.has(name))
        _calls.push_back(name + rt::Value(arguments).toJson());
      return _answers[name];
    });
    _app->launch();
  }

  /// The calls since the last time of asking, but for the questions.
  std::vector<std::string> calls() { return std::exchange(_calls, {}); }
  void report(const std::string& state) { _app->call("reportGameState", {state}); }

  // Answers needed during start-up must be set before launch(). Later changes take effect at the
  // next question, because the handler reads this record each time.
  rt::Record _answers;
  std::vector<std::string> _calls;
  // Declared last and so destroyed first, while the record and the list that the handler uses
  // still exist.
  std::unique_ptr<test::HostedGame> _app;
};

TEST(GameServicesHub, AsksEveryProviderEvenAfterAYes) {
  struct Answering final : IGameServicesAPI {
    explicit Answering(bool answer) : answer(answer) {}
    std::string getName() const override { return "test"; }
    // The increment comes first so that the question is counted whatever the answer is.
    bool disableAds() override { return ++asked > 0 && answer; }
    bool answer;
    int asked = 0;
  };
  const test::TestApp app;
  EXPECT_FALSE(GameServicesManager::instance().disableAds());
  const auto second = rt::make<Answering>(false);
  // The provider that says yes is added first. Had the hub stopped at that yes, the second would
  // have been asked 0 times instead of once.
  GameServicesManager::addProvider(rt::make<Answering>(true));
  GameServicesManager::addProvider(second);
  EXPECT_TRUE(GameServicesManager::instance().disableAds());
  EXPECT_EQ(second->asked, 1);
  // Making a new manager replaces the shared instance, which leaves the stubs of this test behind.
  rt::make<GameServicesManager>();
  EXPECT_THAT(GameServicesManager::instance().activeServices(), IsEmpty());
}

TEST(GameServicesHub, MissingOrFailingExtensionsStopNothing) {
  // Four providers are switched on but only one has an extension, and that one throws.
  test::HostedGame app(
      {.settings = {
           {"ctx", "amazon"}, {"dbg", "logcat"}, {"lts", ""}, {"sem", ""}, {"goo", ""}, {"agc", ""}}});
  rt::Extension::install(SESSION_M,
                         [](const std::string&, const rt::List&) -> rt::Value { throw rt::Error("No."); });
  app.launch();
  app.call("reportGameState", {"level_end"});
  app.call("displayScoreboard", {"best"});
  std::vector<std::string> names;
  for (const auto& service : GameServicesManager::instance().activeServices())
    names.push_back(service->getName());
  // The two providers left in the list are there without their extensions, so a request to them
  // has to cope with that, as the scoreboard call did.
  EXPECT_THAT(names, ElementsAre("GooglePlayGameServices", "amazongamecircle"));
  EXPECT_TRUE(app.logged("Error creating SessionMService"));
  EXPECT_TRUE(app.logged("DisplayScoreboard, but GooglePlay service is not supported"));
  EXPECT_EQ(app.call("getGameServicesName"), rt::Value("Game Service Manager"));
}

TEST_F(Provider, LootsieAwardsLevelEndsAndResetsItsBadgeAtTheMenu) {
  launch("lts", "id,key", LOOTSIE);
  // One finished level is awarded under two names, the reported state and "levelComplete".
  report("level_end");
  report("main_menu");
  // The badge reads 1 at the menu; tapping it opens the provider's page and sets it to 0.
  _app->tapOn({.className = "TextField", .text = "1"});
  EXPECT_TRUE(_app->shows({.text = "0"}));
  EXPECT_THAT(calls(),
              ElementsAre(R"(initFunctionKey["key"])", R"(showAchievementFunctionKey["level_end",""])",
                          R"(showAchievementFunctionKey["levelComplete",""])", "showWebViewFunctionKey[]"));
  report("playing");
  EXPECT_FALSE(_app->shows({.className = "StoreButton"}));
  // Coming back to the menu puts the badge at 1 again, although no further level has ended.
  report("main_menu");
  EXPECT_TRUE(_app->shows({.text = "1"}));
}

TEST_F(Provider, LootsieAwardsTimePlayed) {
  // Zero, negative and unreadable intervals act like a missing one, whose default comes round once
  // in 121 seconds. With 60000ms the award falls due after 60 and 120 seconds, hence two.
  for (const auto& [timer, awards] :
       {std::pair{"", 1U}, {"timer,0", 1U}, {"timer,-5", 1U}, {"timer,soon", 1U}, {"timer,60000ms", 2U}}) {
    launch("lts", timer, LOOTSIE);
    calls();
    _app->wait(121);
    EXPECT_EQ(calls().size(), awards) << timer;
  }

  // Continues with the last launch of the loop, whose interval is a minute. The provider is made
  // the game's own service here before the pause and resume commands are sent.
  QVGameWrapper::instance().appController->gameWrapper().gameServicesAPI =
      GameServicesManager::instance().activeServices().at(0);
  // A full interval passes while paused and earns nothing.
  _app->command("qvRequestPauseGame");
  _app->wait(61);
  EXPECT_THAT(calls(), IsEmpty());
  _app->command("qvRequestResumeGame");
  // The second resume must not start another timer beside the first, which would give two awards
  // in the next 61 seconds.
  _app->command("qvRequestResumeGame");
  _app->wait(61);
  EXPECT_THAT(calls(), ElementsAre(R"(showAchievementFunctionKey["timer",""])"));
}

TEST_F(Provider, SessionMGivesUpOnAPlayerWhoKeepsDismissingRewards) {
  // These questions let the provider start, show its badge with the count 4 and have a reward
  // ready to present.
  _answers = {{"isSupported", true},
              {"getSDKVersion", "1"},
              {"shouldDisplayBadge", true},
              {"getUnclaimedAchievement", "gold"},
              {"getUser", rt::Record{{"unclaimedAchievementCount", 4}}}};
  launch("sem", "app", SESSION_M);
  auto& hub = GameServicesManager::instance();
  const auto dismiss = [&](int times) {
    while (times-- > 0)
      _app->emit(SESSION_M, "userAction", "ACHIEVEMENT_DISMISSED");
  };
  const std::string reward = R"(presentActivity["ACHIEVEMENT"])";

  // Two dismissals are still tolerated: a reward is presented and the adverts stay off.
  dismiss(2);
  // "levelCompleted" is not passed on; the list below has an action for "a" alone.
  hub.grantAchievement("levelCompleted");
  hub.grantAchievement("a");
  EXPECT_TRUE(hub.disableAds());
  EXPECT_THAT(calls(), ElementsAre(R"(startSession["app"])", R"(logAction["a"])", reward));

  // The third dismissal brings the adverts back, even though the next achievement still presents
  // its reward.
  dismiss(1);
  hub.grantAchievement("b");
  EXPECT_FALSE(hub.disableAds());
  report("main_menu");
  // Opening the portal from the badge shows interest again, and the adverts go off once more.
  _app->tapOn({.text = "4"});
  EXPECT_THAT(calls(), ElementsAre(R"(logAction["b"])", reward, R"(presentActivity["PORTAL"])"));
  EXPECT_TRUE(hub.disableAds());

  dismiss(3);
  // Engaging with a reward also undoes three dismissals.
  _app->emit(SESSION_M, "userAction", "ACHIEVEMENT_ENGAGED");
  EXPECT_TRUE(hub.disableAds());
}

TEST_F(Provider, SessionMForcesAnInterstitialAtAMenuWithoutAReward) {
  struct Adverts final : IInterstitialAdManager {
    void showAd(const std::string& location, bool forced) override { shown.emplace_back(location, forced); }
    std::vector<std::pair<std::string, bool>> shown;
  };
  // The provider is supported but has no reward to offer, which leaves the menu free for an
  // advert.
  _answers = {{"isSupported", true}};
  launch("sem", "app", SESSION_M);
  const auto adverts = rt::make<Adverts>();
  // Put in place after launch, so only the menu reported next can reach it.
  QVGameWrapper::instance().interstitialAdManager = adverts;
  report("main_menu");
  EXPECT_THAT(adverts->shown, ElementsAre(std::pair{std::string("main_menu"), true}));
}

TEST_F(Provider, GooglePlayMapsNamesAndRecoversFromAFailedSignIn) {
  _answers = {{"isSignedIn", false}};
  // The setting pairs the game's names with the service's ids. "first win" finds the entry
  // "firstwin", so the space does not matter.
  launch("goo", "best,B1;firstwin,A1", GOOGLE);
  _app->emit(GOOGLE, "signInFailed");
  _app->call("submitScore", {"best", 1});
  _app->call("grantAchievement", {"first win"});
  // While signed out, neither the score nor the achievement is sent; all that follows the failure
  // is one more attempt to sign in.
  EXPECT_THAT(calls(), ElementsAre("create[]", "signIn[]", "signIn[]"));

  _answers.set("isSignedIn", true);
  _app->emit(GOOGLE, "signInSucceeded");
  // The score of 1 from before is not sent later, and the extra argument is dropped.
  _app->call("submitScore", {"best", 2.5, "extra"});
  _app->call("grantAchievement", {"first win"});
  // A name without an id is passed on as null instead of being refused.
  _app->command("qvShowLeaderBoard", {"unmapped"});
  EXPECT_THAT(calls(),
              ElementsAre(R"(submitScore["B1",2.5])", R"(unlockAchievement["A1"])", "showLeaderboard[null]"));
  _app->emit(GOOGLE, "submitScoreFailed");
  EXPECT_TRUE(_app->logged("qvScoreSubmitFailed"));
}

TEST_F(Provider, GameCircleTakesItsFeaturesFromTheSettingAndIdsUnchanged) {
  // The features are found in free text whatever their case, and are handed over in an order that
  // is not the setting's.
  launch("agc", "LEADERBOARDS and achievements", GAME_CIRCLE);
  // Scores go out as whole numbers with the fraction cut off: 12.9 becomes 12, not 13.
  _app->call("submitScore", {"best", 12.9});
  _app->call("grantAchievement", {"a"});
  _app->call("displayScoreboard", {"best"});
  _app->call("showAchievements");
  EXPECT_THAT(calls(),
              ElementsAre(R"(create["Achievements","Leaderboards"])", R"(submitScore["best",12])",
                          R"(updateAchievement["a",100])", "showLeaderboards[]", "showAchievements[]"));
}

} // namespace
} // namespace shell
