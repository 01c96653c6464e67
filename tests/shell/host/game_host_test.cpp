/*
 * Follows a hosted game from splash and loading through the handshake to its shutdown, with the
 * failures possible on the way. Faults are set up before the start, either in the package's files
 * or through the "puppet" service, which tells the puppet game how to behave. Tests whose game may
 * never appear use start and waitForGame, because launch throws when there is no game. Most of
 * them then compare what the game heard and which errors were reported.
 */
#include "runtime/display/shape.hpp"
#include "shell/host/app_controller.hpp"
#include "shell/hosted_game.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Needs a started shell, as it goes through the wrapper's single instance and its controller.
GameWrapper& host() {
  return QVGameWrapper::instance().appController->gameWrapper();
}

TEST(GameHost, CompletesTheHandshake) {
  test::HostedGame app(
      {.settings = {{"ctx", "nook"}, {"var", "showQuitButtons,false;showLeaderboardButtons,true"}}});
  app.launch();
  EXPECT_THAT(app.heard(), ElementsAre("qvwContainerReady", "qvwSetPlatform"));
  EXPECT_EQ(app.stage().frameRate(), 40);
  // The game is the lowest child, so that what the shell adds lies above it.
  EXPECT_EQ(app.stage().childIndex(*app.loader()), 0u);
  EXPECT_EQ(app.api()->get("platform"), rt::Value("nook"));
  EXPECT_EQ(app.api()->get("playerName"), rt::Value("Guest"));
  const auto config = app.api()->get("config").object();
  EXPECT_FALSE(config->get("showQuitButtons").toBool());
  // No setting names this one, so true is its default, while the other two follow "var".
  EXPECT_TRUE(config->get("showMoreGamesButtons").toBool());
  EXPECT_TRUE(config->get("showLeaderboardButtons").toBool());
}

TEST(GameHost, HoldsTheSplashForThreeSeconds) {
  test::HostedGame app({.settings = {{"spl", "true"}, {"bgc", "0x102030"}}, .frame = {1200, 800}});
  app.start();
  ASSERT_TRUE(app.waitFor({.className = "Movie"}));
  // Centred in the 1200 by 800 frame: margins of 88 and 100 on either side leave 1024 by 600.
  EXPECT_EQ(app.find({.className = "Loader"})->position(), (rt::Point{88, 100}));
  const auto background = std::dynamic_pointer_cast<rt::Shape>(app.findAll({.className = "Shape"}).at(0));
  EXPECT_EQ(std::get<rt::SolidFill>(background->figures().at(0).fill).color, 0x102030u);
  // Counted from the moment the splash movie appears. At 2.9 seconds loading has not begun, and
  // the game must be there within 0.3 more.
  app.wait(2.9);
  EXPECT_FALSE(app.logged("Load game..."));
  EXPECT_TRUE(app.waitForGame(0.3));
  EXPECT_FALSE(app.shows({.className = "Splash"}));
}

TEST(GameHost, SkipsASplashThatCannotBeLoaded) {
  test::HostedGame app({.settings = {{"spl", "true"}}});
  app.replaceFile("qvSplashAnim.dat", "rubbish");
  app.start();
  // Well below the three seconds of a working splash, so a broken one is not waited for.
  EXPECT_TRUE(app.waitForGame(1.2));
}

TEST(GameHost, LetterboxesOnlyAStageThatIsALittleShort) {
  struct Case {
    std::string width, height, aln;
    double y;
    bool stretched;
  };
  // Measured against a height of 600. At 589 the loader is centred at (589 - 600) / 2 = -5.5, and
  // at 580 with "top" it moves up the full 20. One pixel less, 579, is stretched instead, and so
  // is a stage of another width even at full height.
  for (const Case& row : std::vector<Case>{{"1024", "589", "", -5.5, false},
                                           {"1024", "580", "top", -20, false},
                                           {"1024", "579", "", 0, true},
                                           {"1000", "600", "", 0, true}}) {
    test::HostedGame app(
        {.settings = {{"stg", "noScale"}, {"wid", row.width}, {"hei", row.height}, {"aln", row.aln}}});
    app.launch();
    EXPECT_EQ(app.loader()->y(), row.y) << row.height;
    // The offset is a whole number cut towards zero: -5.5 becomes -5.
    EXPECT_EQ(QVGameWrapper::instance().ctx->yOffset, static_cast<int>(row.y));
    EXPECT_EQ(app.stage().scaleMode() == rt::ScaleMode::ExactFit, row.stretched);
  }
}

TEST(GameHost, ReportsAModuleThatCannotBeHosted) {
  for (const std::string fault : {"missing", "rubbish", "noApi"}) {
    test::HostedGame app({.services = {{"puppet", fault}}});
    if (fault == "missing")
      app.removeFile("game.so");
    if (fault == "rubbish")
      app.replaceFile("game.so", "rubbish");
    app.start();
    EXPECT_FALSE(app.waitForGame(2)) << fault;
    EXPECT_TRUE(app.logged("[ERROR] could not load game:"));
    // Taking the errors also keeps the destructor of HostedGame from failing the test over them.
    EXPECT_THAT(app.takeOutbox().errors, ElementsAre(HasSubstr("could not load game")));
  }
}

TEST(GameHost, TakesNoModuleFromTheWebOrFromOutside) {
  test::HostedGame app;
  app.launch();
  for (const auto* address : {"http://127.0.0.1:1/game.so", "../game.so"}) {
    app.run([&] { host().loadGame(address); });
    // The launched game is gone as well: were it still shown, this would return true at once.
    EXPECT_FALSE(app.waitForGame(1));
    EXPECT_THAT(app.takeOutbox().errors, ElementsAre(testing::ContainsRegex("web address|not allowed")));
  }
}

TEST(GameHost, HostsAGameWithAnOldApi) {
  test::HostedGame app({.services = {{"puppet", "oldApi"}}});
  app.launch();
  EXPECT_TRUE(app.logged("Outdated Client API used"));
  EXPECT_TRUE(app.logged("This game is not using API v.2 or newer."));
  app.run([] { host().shutdownGame(); });
  // The launch leaves its events in the log, so the old names used in the handshake appear here,
  // ahead of the quitting event.
  EXPECT_THAT(app.heard(), ElementsAre("handshake", "qvSetPlatform", "qvwGameQuitting"));
}

TEST(GameHost, AGameOutlivesItsOwnErrors) {
  test::HostedGame app;
  app.launch();
  app.puppet()->call("throwSoon");
  app.step();
  EXPECT_TRUE(app.logged("id=7 The puppet fell over."));
  // Removes the expected error, as heard fails on one that is still in the outbox.
  app.takeOutbox();
  app.command("qvRequestPauseGame");
  app.command("qvRequestResumeGame");
  EXPECT_THAT(app.heard(), ElementsAre("qvwGamePausing", "qvwGameResumed"));
}

TEST(GameHost, AShutdownCancelsALoadAtEveryStep) {
  for (const std::string splash : {"true", "false"}) {
    for (const int frames : {0, 1}) {
      test::HostedGame app({.settings = {{"spl", splash}}});
      app.start();
      // Stops the load at one second or one frame later, with and without a splash. The 60.0 keeps
      // the division from rounding 1 / 60 down to zero.
      app.wait(1 + frames / 60.0);
      app.run([] { host().shutdownGame(); });
      EXPECT_FALSE(app.waitForGame(5));
      // One child is left on the stage and the game heard nothing, not even that it was quitting.
      EXPECT_THAT(app.stage().children(), testing::SizeIs(1));
      EXPECT_THAT(app.heard(), IsEmpty());
    }
  }
}

TEST(GameHost, AShutdownDropsAllOfTheGame) {
  test::HostedGame app({.services = {{"puppet", "gpuFramework"}}});
  app.launch();
  EXPECT_TRUE(QVGameWrapper::instance().usesGpuFramework());
  // A copy of a function the game gave away, which can therefore be called after the game is gone.
  // The call must then reach nobody.
  const rt::Function handedOver = app.callback("late").function();
  app.takeOutbox();
  app.run([] { host().shutdownGame(); });
  handedOver();
  EXPECT_THAT(app.heard(), ElementsAre("qvwGameQuitting"));
  EXPECT_FALSE(app.shows({.name = "puppetLayer"}));
  EXPECT_FALSE(QVGameWrapper::instance().usesGpuFramework());
  EXPECT_THAT([] { QVGameWrapper::instance().appController->setNookContext(); },
              testing::ThrowsMessage<rt::Error>("apiProxy is null"));
}

TEST(GameHost, AGameMayQuitAtAwkwardMoments) {
  for (const std::string quirk : {"quitsAtOnce", "quitsWhenQuitting"}) {
    test::HostedGame app({.services = {{"puppet", quirk}}});
    app.start();
    // One quirk quits while loading and may never show a game; the other is asked to quit once it
    // runs. Either way the quitting event has to arrive exactly once.
    if (app.waitForGame())
      app.command("qvRequestQuitGame");
    EXPECT_FALSE(app.isRunning()) << quirk;
    EXPECT_THAT(app.heard(), testing::Contains("qvwGameQuitting").Times(1));
  }
}

} // namespace

} // namespace shell
