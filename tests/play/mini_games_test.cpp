/*
 * Starts the application with a planted save whose point 6 holds a mini-game, and plays that game
 * by looking and tapping, once for each of the three kinds. open plants the save, walks to the map
 * and enters the point; from there a test wins, lets the clock run out, buys time with videos or
 * leaves. Results are read from the map or from the save on the disk, never from the game's own
 * objects.
 */
#include "play/player.hpp"
#include "support/solvers/solvers.hpp"

namespace {

using namespace testing;
using test::Mode;
using test::Outcome;
using test::Player;
using MiniGame = test::SavedMission::MiniGame;

constexpr int POINT = 6;

class MiniGamePlay : public TestWithParam<MiniGame> {
protected:
  static void open(Player& player, Mode mode) {
    player.plantSavedGame(mode, {.points = {{.number = POINT, .miniGame = GetParam()}}});
    player.reachMap(mode);
    player.openPoint(POINT);
  }
};

std::string gameName(const TestParamInfo<MiniGame>& info) {
  // The names must stand in the enum's order, which starts with Puzzle at 0. None is -1 and would
  // turn into a huge index, for which at throws.
  return std::array{"Puzzle", "Memory", "MatchThree"}.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, MiniGamePlay, Values(MiniGame::Puzzle, MiniGame::Memory, MiniGame::MatchThree),
                         gameName);

TEST_P(MiniGamePlay, IsWonInBothModesAndExplainsItselfOnlyUntilThen) {
  for (const Mode mode : {Mode::Casual, Mode::Normal}) {
    Player player;
    open(player, mode);
    player.await({.art = "tutorial_bg"}, 1);
    player.winMiniGame();
    player.leaveSummary();
    EXPECT_GE(player.starsAt(POINT), mode == Mode::Casual ? 3 : 1);
    // Points count from 1 and the list from 0, so point 6 is entry 5.
    EXPECT_EQ(player.savedGame(mode)["sceneInfo"][POINT - 1]["starsNum"].toInt(), player.starsAt(POINT));
    EXPECT_GT(player.savedGame(mode)["scoreStoryMode"].toInt(), 0);

    player.openPoint(POINT);
    EXPECT_FALSE(player.waitFor({.art = "tutorial_bg"}, 1));
  }
}

TEST_P(MiniGamePlay, IsWonFromTheStartAfterATimeOut) {
  Player player;
  open(player, Mode::Normal);
  player.beginMiniGame();
  // Nobody plays here, so the level's clock must run out within 305 seconds, or await throws.
  player.await({.className = "TimeUpScreen"}, 305);
  player.tapButton("onPlayAgainTime");
  player.winMiniGame();
  player.leaveSummary();
  EXPECT_GE(player.starsAt(POINT), 1);
}

TEST_P(MiniGamePlay, IsWonInTheSixtySecondsThatAVideoGrants) {
  constexpr const char* NETWORK = "brinmoor.adColony";
  // The application is not launched yet, because the extension has to be installed before it
  // starts.
  Player player({.settings = {{"adc", "appID,app;rewardZone,zone"}}}, false);
  player.installExtension(NETWORK, {{"isSupported", true}, {"isV4VCAvailable", true}});
  player.launch();
  open(player, Mode::Normal);
  player.beginMiniGame();

  player.await({.className = "TimeUpScreen"}, 305);
  // The longer match-three levels take several videos.
  Outcome outcome = Outcome::TimeUp;
  // Ends at the first outcome other than a time-out. A stuck board therefore leaves the loop too,
  // and fails the assertion below.
  for (int videos = GetParam() == MiniGame::MatchThree ? 10 : 1; videos > 0 && outcome == Outcome::TimeUp;
       --videos) {
    player.tapButton("sureButton");
    player.tapButton("btn_claimReward");
    player.emit(NETWORK, "onV4VCReward|true|1");
    player.tapButton("btn_closeConfirmation");
    EXPECT_FALSE(player.shows({.className = "TimeUpScreen"}));
    player.await({.text = GetParam() == MiniGame::MatchThree ? "58" : "00:59"}, 2.1);
    outcome = test::solveMiniGame(player);
  }
  ASSERT_EQ(outcome, Outcome::Finished);
  player.await({.className = "PointSummary"}, 0);
  EXPECT_GE(player.savedGame(Mode::Normal)["sceneInfo"][POINT - 1]["starsNum"].toInt(), 1);
}

TEST_P(MiniGamePlay, CanBeLeftThroughThePausePopupWithNothingLeftBehind) {
  Player player;
  open(player, Mode::Normal);
  // Must be called with the point just opened, and opens it again before it returns, so that calls
  // can follow one another. The counts are taken in between, on the map.
  const auto playAndLeave = [&](double seconds) {
    player.beginMiniGame();
    test::swipe(player, {447, 138}, {529, 138});
    player.wait(seconds);
    player.deactivate();
    player.activate();
    player.wait(0.3);
    player.tapButton("onLevelMenu");
    player.wait(3);
    const drive::Stats alive = player.stats();
    player.openPoint(POINT);
    return alive;
  };
  // The first round sets the measure, so what is loaded once and then kept is already in it. Later
  // rounds leave at other moments after the swipe and must come to the same counts.
  const drive::Stats first = playAndLeave(0);
  for (const double seconds : {0.3, 1.5, 3.2, 8.0})
    EXPECT_EQ(playAndLeave(seconds), first) << seconds;
}

} // namespace
