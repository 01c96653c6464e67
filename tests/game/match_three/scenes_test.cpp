/*
 * Plays match-three levels by swapping gems and checks goals, points, stars and the clock. A test
 * opens a level with its goals, lays gems row by row and swaps two of them; the outcome is then
 * read from the counters on screen, the globals and the fixture's count of finishes. Positions
 * give the row first, then the column. The match mode test runs the whole game instead, as its
 * levels follow one another through the controller.
 */
#include "game/flow/controller_manager.hpp"
#include "game/match_three/board_fixture.hpp"

namespace game {
namespace {

using namespace testing;
using enum DifficultLevel;

class MatchThreeSceneTest : public BoardTest {
protected:
  // Row 0 holds reds in columns 0, 1 and 3; moving the last one to column 2 completes a run of
  // three.
  void clearThreeReds() {
    lay({"RR.R"});
    swap({0, 3}, {0, 2});
  }

  // Finds the counter by its text, so a wrong count throws and names the text that was expected.
  rt::Color colorOf(const std::string& counter) const {
    const auto field = std::dynamic_pointer_cast<rt::TextField>(app.find({.text = counter}));
    return field ? field->format().color : throw rt::Error("No counter shows " + counter);
  }

  TimeProgressBar& timeBar() const { return dynamic_cast<AbstractSceneView&>(*scene).time(); }
};

TEST_F(MatchThreeSceneTest, EveryListingOfAGemCountsAlsoBeyondItsGoal) {
  play({{2, 0, "red"}, {9, 0, "green"}});
  lay({"RR.R", "", "G"});
  gem({0, 0}).setSpecialType(SpecialType::DoubleArrow);
  swap({0, 3}, {0, 2});
  // The run, the row that holds it again, and the special's own cell in its column.
  EXPECT_EQ(colorOf("7/2"), 0x006600u);
  // The special's column takes in the G two rows down: 1 of 9, still white because the goal is
  // unmet.
  EXPECT_EQ(colorOf("1/9"), 0xFFFFFFu);
  EXPECT_THAT(app.outbox().sounds, ElementsAre("gwiazdka"));
}

TEST_F(MatchThreeSceneTest, TheSceneFinishesOnlyOnceEveryGoalIsMet) {
  play({{3, 0, "red"}, {3, 0, "green"}});
  lay({"RR.R", "", "GG.G"});
  swap({0, 3}, {0, 2});
  app.wait(3);
  ASSERT_EQ(finishes, 0);
  EXPECT_EQ(colorOf("3/3"), 0x006600u);
  swap({2, 3}, {2, 2});
  app.wait(3);
  EXPECT_EQ(finishes, 1);
}

TEST_F(MatchThreeSceneTest, ACounterThatGainsADigitKeepsClearOfItsIcon) {
  play({{99, 9, "red"}});
  const double left = app.find({.text = "9/99"})->stageBounds().x;
  clearThreeReds();
  ASSERT_TRUE(app.shows({.text = "12/99"}));
  EXPECT_EQ(app.find({.text = "12/99"})->stageBounds().x, left);
}

TEST_F(MatchThreeSceneTest, AWinScoresHalfTheGemsAndTheSecondsLeft) {
  // Difficulty, seconds played, seconds left and stars. On a clock of 90 seconds, 20 left still
  // earn three stars and 19 two, 10 left still earn two and 9 one. CASUAL has no clock to lose
  // stars by.
  const std::tuple<DifficultLevel, int, int, int> cases[] = {
      {NORMAL, 70, 20, 3}, {NORMAL, 71, 19, 2}, {NORMAL, 80, 10, 2}, {NORMAL, 81, 9, 1}, {CASUAL, 200, 0, 3}};
  for (const auto& [difficulty, secondsPlayed, secondsLeft, earned] : cases) {
    play({{2, 0, "red"}}, difficulty);
    EXPECT_EQ(app.shows({.text = "Remaining time"}), difficulty == NORMAL);
    app.wait(secondsPlayed);
    clearThreeReds();
    app.tapOn({.text = "Skip"});
    app.wait(0.75);
    // Once the goal is met, Skip does not cut the closing wait short.
    EXPECT_EQ(finishes, 0);
    app.wait(3);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(globals().SCORE_POINTS, 1);
    EXPECT_EQ(globals().TEMP_SCORE_POINTS, secondsLeft);
    EXPECT_EQ(globals().TIME_TO_POINTS, secondsLeft);
    EXPECT_EQ(stars(), earned) << secondsPlayed;
  }
  EXPECT_EQ(timeEnds, 0);
}

TEST_F(MatchThreeSceneTest, SkipFinishesAtOnceWithOneSecondLeft) {
  // One second left earns one star on level 0 but two on level 13, since each level is played with
  // its own time row.
  const std::tuple<DifficultLevel, int, int, int> cases[] = {
      {NORMAL, 0, 1, 1}, {NORMAL, 13, 1, 2}, {CASUAL, 0, 0, 3}};
  for (const auto& [difficulty, k, timePoints, earned] : cases) {
    const MatchThreeLevel& level = MatchThreeDataManager::instance().levels().at(k);
    play(level.toComplete, difficulty, level.time);
    clearThreeReds();
    app.tapOn({.text = "Skip"});
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(globals().SCORE_POINTS + globals().TEMP_SCORE_POINTS, 0);
    EXPECT_EQ(globals().TIME_TO_POINTS, timePoints);
    EXPECT_EQ(stars(), earned);
  }
}

TEST_F(MatchThreeSceneTest, ExtraSecondsAfterATimeOutCountAgainstTheOldLimit) {
  play({{3, 0, "red"}}, NORMAL, {10, 8, 6});
  app.wait(9.5);
  EXPECT_EQ(timeEnds, 0);
  app.wait(20);
  EXPECT_EQ(timeEnds, 1);
  EXPECT_TRUE(TimeManager::getInstance().isStop());

  scene->grantExtraSeconds(60);
  // The timeout left the clock stopped, so it has to be started again; 60 granted seconds less 5
  // played leave 55.
  TimeManager::getInstance().startTime();
  app.wait(5);
  clearThreeReds();
  app.wait(1);
  EXPECT_EQ(globals().TIME_TO_POINTS, 55);
  EXPECT_EQ(stars(), 3);
}

TEST_F(MatchThreeSceneTest, ATimeGemGivesFiveSeconds) {
  play({{9, 0, "red"}}, NORMAL);
  gem({0, 0}).setPasiveType(PassiveType::Time);
  EXPECT_TRUE(app.shows({.art = "star"}));
  clearThreeReds();
  EXPECT_EQ(timeBar().currentTime(), 95);
}

TEST_F(MatchThreeSceneTest, TheTutorialOfAFirstVisitHoldsTheClock) {
  gameInfo().sceneInfo[VISITED_POINT].starsNum = 0;
  play({{9, 0, "red"}}, NORMAL);
  app.wait(5);
  app.tapOn({.className = "MathTutorial"});
  // The 5 seconds under the tutorial cost nothing, and these 2.5 take two whole ticks: 90 to 88.
  app.wait(2.5);
  EXPECT_EQ(timeBar().currentTime(), 88);
}

TEST(MatchModeScene, AsksForEveryColourAndLeadsToTheNextLevel) {
  test::GameApp app;
  app.start();
  app.run([] { ControllerManager::changeTo(ControllerManager::MATCH_MODE); });
  ASSERT_TRUE(app.waitFor({.className = "Grid"}));
  EXPECT_THAT(app.findAll({.text = "0/5"}), SizeIs(5));
  EXPECT_TRUE(app.shows({.name = "onPause"}));
  EXPECT_FALSE(app.shows({.text = "Skip"}));

  ASSERT_EQ(test::solveMatchThree(app), test::Outcome::Finished);
  app.tapOn({.name = "onPlay"});
  ASSERT_TRUE(app.waitFor({.className = "Grid"}));
  EXPECT_THAT(app.findAll({.text = "0/10"}), SizeIs(5));
}

TEST_F(MatchThreeSceneTest, LeavingAtAnyMomentIsClean) {
  expectCleanExits(0.2, [&] { open<StoryModeScene>(NORMAL, std::vector<Goal>{{3, 0, "red"}}, TimeRow{9}); });
  // A goal of 3 is met by the five reds that the swipe lines up and 999 is not, so leaving is
  // tried both during a win and during ordinary play.
  for (const int redsToWin : {3, 999}) {
    expectCleanExits(2.5, [&] {
      play({{redsToWin, 0, "red"}}, NORMAL);
      lay({"", "", "", "", "", "..R", "RR.RR"});
      gem({6, 0}).setSpecialType(SpecialType::DoubleArrow);
      test::swipe(app, centre({5, 2}), centre({6, 2}));
    });
  }
}

} // namespace
} // namespace game
