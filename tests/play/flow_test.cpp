/*
 * Walks through the whole game as a player would: splash, mode, dialogue, map, missions, restarts
 * and quitting. Tests that span several sittings share one data directory, so a new Player finds
 * what the last one saved. The later tests move the app to the background and back at different
 * moments of the start, and count the open sound channels to tell whether the music plays.
 */
#include "play/hidden_object_solver.hpp"
#include "play/player.hpp"
#include "runtime/core/environment.hpp"
#include "runtime/platform/application.hpp"
#include "support/temp_dir.hpp"

namespace {

using test::Mode;
using test::Player;
using test::SavedMission;

TEST(Flow, BothModesLeadThroughDialogueAndTutorialToTheMap) {
  for (const Mode mode : {Mode::Casual, Mode::Normal}) {
    Player player;
    player.await({.className = "Splash"});
    EXPECT_EQ(player.stage().frameRate(), 60) << "the shell takes the module's rate";
    EXPECT_THAT(player.outbox().sounds, testing::ElementsAre("muza"));
    player.passSplash();
    player.chooseMode(mode);
    EXPECT_TRUE(player.shows({.text = "Welcome aboard"}));
    player.dismissDialogue();
    EXPECT_TRUE(player.shows({.art = "tut_stars"}));
    player.dismissTutorials();
    EXPECT_FALSE(player.shows({.art = "tut_stars"}));
    EXPECT_TRUE(player.shows({.text = "Mission: 1"}));
    EXPECT_EQ(player.mapPoints().size(), 5u);
  }
}

void winPoint(Player& player, Mode mode, int point) {
  // Points count from 1 and the saved list from 0. A gameType of 0 or more means a mini-game,
  // below 0 a hidden-object scene.
  const bool isMiniGame = player.savedGame(mode)["sceneInfo"][point - 1]["gameType"].toInt() >= 0;
  player.openPoint(point);
  if (isMiniGame)
    player.winMiniGame();
  else
    test::HiddenObjectSolver(player, player.listAt(mode, point)).solve();
  player.leaveSummary();
}

TEST(Flow, AFirstMissionIsWonOverFiveSittings) {
  for (const Mode mode : {Mode::Casual, Mode::Normal}) {
    // Lives outside the sittings, so the saved game outlasts each Player.
    const test::TempDir device;
    std::vector<int> points;
    {
      Player player({.dataDir = device.path()});
      player.reachMap(mode);
      points = player.mapPoints();
      player.tapButton("onNextMission");
      EXPECT_TRUE(player.shows({.text = "Mission: 1"})) << "NEXT takes no tap before the target is reached";
      player.tapButton("onMenu");
    }
    // Each sitting ends without a visit to the menu, as when the window is closed.
    for (const int point : points) {
      // Each sitting has its own seed, yet the points must match those of the first: they have to
      // come from the saved game and not from a new draw.
      Player player({.seed = static_cast<std::uint64_t>(point), .dataDir = device.path()});
      player.reachMap(mode);
      ASSERT_EQ(player.mapPoints(), points);
      winPoint(player, mode, point);
    }

    Player player({.dataDir = device.path()});
    player.reachMap(mode);
    // The same button that did nothing in the first sitting now leads on, as all points have been
    // won.
    player.tapButton("onNextMission");
    player.dismissDialogue();
    EXPECT_TRUE(player.shows({.text = "Mission: 2"}));
    EXPECT_FALSE(player.shows({.art = "star"}));
  }
}

TEST(Flow, AMissionIsResumedAfterARestartInItsOwnModeOnly) {
  const test::TempDir device;
  std::vector<int> points;
  {
    Player player({.seed = 1, .dataDir = device.path()});
    player.plantSavedGame(
        Mode::Normal, {.mission = 3,
                       .target = 3,
                       .points = {{.number = 2, .miniGame = SavedMission::MiniGame::Puzzle, .stars = 3}}});
    player.reachMap(Mode::Normal);
    EXPECT_EQ(player.starsAt(2), 3);
    player.tapButton("onNextMission");
    player.dismissDialogue();
    player.wait(1);
    points = player.mapPoints();
    player.tapButton("onMenu");
    EXPECT_EQ(player.findAll({.className = "Menu"}).size(), 1u);
    EXPECT_FALSE(player.shows({.className = "Splash"}));
    // Playing in one mode writes nothing for the other, which is why Casual still begins at
    // Mission 1 below.
    EXPECT_TRUE(player.savedGame(Mode::Casual).isNull());
  }

  Player player({.seed = 2, .dataDir = device.path()});
  player.reachMap(Mode::Normal);
  EXPECT_TRUE(player.shows({.text = "Mission: 5"}));
  EXPECT_EQ(player.mapPoints(), points);
  player.tapButton("onMenu");
  player.reachMap(Mode::Casual);
  EXPECT_TRUE(player.shows({.text = "Mission: 1"}));
}

TEST(Flow, GoingBetweenMenuAndMapLeavesNothingBehind) {
  Player player;
  const auto roundTrip = [&] {
    player.reachMap(Mode::Casual);
    player.tapButton("onMenu");
    player.tapOn({.text = "CREDITS"});
    player.tapOn({.text = "MENU"});
    player.step();
    return std::pair(player.stats().objects, player.stage().children().size());
  };
  // The first trip sets the measure, so whatever is loaded once and kept does not count as left
  // behind. The counts after the third must equal it.
  const auto first = roundTrip();
  roundTrip();
  EXPECT_EQ(roundTrip(), first);
}

TEST(Flow, TheMusicRestsInTheBackground) {
  Player player;
  player.passSplash();
  player.deactivate();
  EXPECT_EQ(player.stats().channels, 0);
  // Going to the background without a scene open must not raise the pause popup.
  EXPECT_FALSE(player.shows({.className = "PauseScreen"}));
  player.activate();
  player.wait(1);
  EXPECT_EQ(player.stats().channels, 1);
}

TEST(Flow, AGameThatArrivesInTheBackgroundKeepsItsMusicForTheReturn) {
  // Before the shell's controller exists.
  Player player({}, false);
  player.launch();
  player.wait(0.3);
  player.deactivate();
  player.passSplash();
  EXPECT_EQ(player.stats().channels, 0);
  player.activate();
  player.wait(1);
  EXPECT_EQ(player.stats().channels, 1);
}

TEST(Flow, AGameThatArrivesDuringTheShellsSplashInTheBackgroundWaitsForTheTapToResume) {
  // The app comes back either before or after the game has arrived. In both cases the music stays
  // silent, even a second after the return, until the player taps.
  for (const bool backBeforeTheGame : {false, true}) {
    SCOPED_TRACE(backBeforeTheGame);
    Player player({.descriptorFile = rt::Environment::findPackage() / "descriptors/store.xml"});
    player.await({.className = "Splash"});
    player.wait(1.5);
    player.deactivate();
    if (backBeforeTheGame)
      player.activate();
    player.passSplash();
    EXPECT_EQ(player.stats().channels, 0);
    if (!backBeforeTheGame)
      player.activate();
    player.wait(1);
    EXPECT_EQ(player.stats().channels, 0);
    player.tapOn({.text = "Tap to resume"});
    player.wait(1);
    EXPECT_EQ(player.stats().channels, 1);
  }
}

TEST(Flow, ABackKeyThatTheGameLeavesChangesNothing) {
  Player player;
  player.passSplash();
  player.back();
  player.wait(1);
  EXPECT_TRUE(rt::application().keepsAwake());
  EXPECT_TRUE(player.isRunning());
  EXPECT_TRUE(player.shows({.text = "PLAY"}));
  // The music still plays, so the key has neither closed the app nor sent it to the background.
  EXPECT_EQ(player.stats().channels, 1);
}

TEST(Flow, QuitEndsTheApplication) {
  Player player;
  player.passSplash();
  player.tapOn({.text = "QUIT"});
  player.wait(0.1);
  EXPECT_FALSE(player.isRunning());
  EXPECT_EQ(player.stats().channels, 0);
}

} // namespace
