/*
 * Checks what the shell does with a game's requests, through the puppet game. Commands are sent
 * for their effects, such as opened links, adverts and log lines, while direct calls also hand
 * back a value. Each test launches its own hosted game with the settings that select the
 * behaviour, then reads the outbox, the configuration or the returned value.
 */
#include "shell/device/wrapper_tools.hpp"
#include "shell/hosted_game.hpp"
#include "shell/settings/game_config.hpp"

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

TEST(StorePage, IsTheDirectLinkOrElseTheStoresPrefix) {
  test::HostedGame app(
      {.settings = {{"ctx", "amazon"}}, .services = {{"amazonStore", "https://store.example/"}}});
  // Replaced before the launch, so that the shell starts with this link table.
  app.replaceFile(
      "directLinks.xml",
      R"(<directLinks><amazon><link name="com.a" uri="amzn://apps/android?p=a"/></amazon></directLinks>)");
  app.launch();
  for (const auto* package : {"com.a", "com.b", "air.com.b"}) {
    // The game asks for each page on a tap of the player's.
    app.tap({0, 0});
    app.command("openAppPurchasePage", {package});
  }
  const std::string fallback =
      "https://store.example/gp/mas/dl/android?p=air.com.b&referrer=utm_source%3Dbrinmoor";
  // Only com.a has a direct link. The other two fall back to the prefix and end in the same
  // address: "air." is added to com.b and not doubled on air.com.b.
  EXPECT_THAT(app.outbox().links, ElementsAre("amzn://apps/android?p=a", fallback, fallback));
}

TEST(StorePage, IsNothingWithoutAPrefixAndMoreGamesWhereLinksAreBarred) {
  for (const std::string context : {"tstore", "ark"}) {
    test::HostedGame app({.settings = {{"ctx", context}}});
    app.launch();
    app.command("openAppPurchasePage", {"com.b"});
    EXPECT_THAT(app.outbox().links, IsEmpty());
    // Neither context opens a link. They differ in that "ark" shows the more games page instead,
    // while "tstore" does nothing visible.
    EXPECT_EQ(app.logged("puppet heard qvwMoreGamesShowing"), context == "ark");
  }
}

TEST(Commands, AnAdvertBoxBringsAnInterstitialEvery45SecondsAtMost) {
  test::HostedGame app({.settings = {{"gas", "true"}}});
  app.launch();
  std::vector<bool> brought;
  // Tries at 0, 30 and 50 seconds. The second is too early. The third succeeds because the time
  // runs from the last advert shown, not from the refused try, which was only 20 seconds before.
  for (const double pause : {0, 30, 20}) {
    app.wait(pause);
    // Clears the log, or the line of an earlier round would be found again.
    app.heard();
    app.command("qvShowAd", {100.7, 20.2});
    brought.push_back(app.logged("location: synced with internall 300x250"));
  }
  EXPECT_THAT(brought, ElementsAre(true, false, true));
}

TEST(Commands, SurviveMissingArguments) {
  test::HostedGame app;
  app.launch();
  for (const auto* name : {"qvLog", "customCommand", "qvShowLeaderBoard", "qvShowAd", "qvShowAdOverlay",
                           "qvShowNextAd", "qvRemoveAd", "qvReceiveStat", "qvSetFrameRate", "nonsense"})
    app.command(name);
  // A frame rate command without a value leaves the rate as it was. An exception from one of the
  // commands would show up as an error when the application is destroyed.
  EXPECT_EQ(app.stage().frameRate(), 40);
}

TEST(DirectCalls, TheDesktopShowsWhatWouldHaveHappened) {
  test::HostedGame app({.settings = {{"gsa", "true"}, {"var", "showAdOnMainMenu,true"}}});
  const auto expectMessage = [](const std::string& part) {
    // Each action replaces the message, so this must be called right after the action it checks.
    EXPECT_THAT(GameConfig::get("testingMessage"), Optional(HasSubstr(part)));
  };
  app.launch();
  expectMessage("location:\ngameStart\n\n");
  app.call("reportGameState", {"main_menu"});
  expectMessage("location:\nmain_menu_auto_ad\n\n");
  app.command("customCommand", {"show3rdpartyad"});
  expectMessage("location:\ngameEndScreen\n\n");
  app.call("reportGameState", {"level_end"});
  expectMessage("Achievement granted with id:\nlevel_end\n");
  app.call("grantAchievement", {" deep\n di\tver"});
  // Spaces, line breaks and tabs are removed from within the id as well as from its ends.
  expectMessage("id:\ndeepdiver\n");
  app.call("submitScore", {"best", 12.5, ""});
  expectMessage("Submitting score of:12.5\n with leaderboard id:best\n\n If you");
}

TEST(DirectCalls, AGameStateFansOutInOrder) {
  test::HostedGame app({.settings = {{"dbg", "logcat"}, {"ovr", "notifyDynamic"}}});
  app.launch();
  // Clears the start-up log, whose lines could otherwise match a step too early.
  app.heard();
  app.call("reportGameState", {"level_end"});
  const std::string log = rt::join(app.outbox().log, "\n");
  std::size_t at = 0;
  for (const auto* step : {"Game state is:level_end", "achievement granted:level_end", "location of:message",
                           "location of:level_end", "Checking Quicklaunch Manager",
                           "GameServices of:Game Service Manager", "End of receive game state."})
    ASSERT_NE(at = log.find(step, at), log.npos) << step;
}

TEST(DirectCalls, AnswerAtOnce) {
  test::HostedGame app({.settings = {{"var", "colour,teal"}}});
  app.launch();
  EXPECT_EQ(app.call("getConfigVariable", {"colour"}), rt::Value("teal"));
  // An unknown variable gives an empty value, not an error.
  EXPECT_EQ(app.call("getConfigVariable", {"shape"}), rt::Value());
  EXPECT_EQ(app.call("getDeviceId"), rt::Value("unknown"));
  EXPECT_EQ(app.call("coinsGetUsername"), rt::Value("Guest"));
  EXPECT_EQ(app.call("isRewardedVideoAvailable", {"help"}), rt::Value(false));
  EXPECT_EQ(app.call("insightsInit"), rt::Value());
  // Must come before changeMediabrixZone, which does log a failure. It shows that the empty answer
  // of insightsInit was not one.
  EXPECT_FALSE(app.logged("failed api call"));
  app.call("changeMediabrixZone");
  EXPECT_TRUE(app.logged("API log:failed api call of:changeMediabrixZone"));
  app.heard();
  app.call("requestRewardedVideo");
  // The call itself returns nothing of interest; the refusal reaches the game as an event.
  EXPECT_THAT(app.heard(), ElementsAre("rewardVideoFail"));
}

TEST(DirectCalls, PackagesAreReadAgainAfterATripToTheBackground) {
  test::HostedGame app;
  const auto installed = [&](const std::string& id) { return app.call("isPackageInstalled", {id}).toBool(); };
  app.launch();
  EXPECT_TRUE(installed("empty"));
  app.call("addFakePackageId", {"com.fake"});
  EXPECT_TRUE(installed("com.fake"));

  app.installExtension(std::string(WrapperTools::EXTENSION_ID),
                       {{"getInstalledPackages", "air.com.quenvale.lanternkeper\tLantern"}});
  // The package list read earlier is still in use, so the new extension is not noticed until the
  // application has been deactivated.
  EXPECT_FALSE(installed("com.quenvale.lanternkeeper"));
  app.deactivate();
  // The row's id has an "air." prefix and lacks one letter of the id asked for, yet it counts as
  // the same package. Reading the list again also loses the fake entry.
  EXPECT_TRUE(installed("com.quenvale.lanternkeeper"));
  EXPECT_FALSE(installed("com.fake"));
}

} // namespace

} // namespace shell
