/*
 * Plays the swap puzzle by waiting out its animations and tapping pieces and homes. A test opens
 * the puzzle, lets the pieces scatter, swaps them or skips, and then reads the score, the stars
 * and the number of finishes from state shared with the fixture. Timing carries much of the
 * meaning, because several checks fall in the middle of an animation or on either side of a limit.
 */
#include "game/mini_game_fixture.hpp"
#include "game/puzzle/swap_puzzle.hpp"
#include "runtime/tween/tween.hpp"

#include <set>

namespace game {
namespace {

using namespace testing;
using enum DifficultLevel;

// Seconds from opening until the skip button shows and the pieces lie scattered. The first test
// reaches the same moment in steps: 1.95 + 1 + 0.9 = 3.85.
constexpr double SCATTERED = 3.85;
// Seconds to wait after a tap before a piece's place, filter or colour is read.
constexpr double GLIDE = 0.65;
const test::Query SKIP{.name = "on_skip_puzzle"};

// A pale piece has a colour transform on its first child, not on itself, so the child must be
// asked.
bool isPale(const rt::DisplayObject& piece) {
  return !piece.asSprite()->children().front()->colorTransform().isIdentity();
}

/// Every test runs under both rules, since a memory game switches the default for the rest of the run.
class SwapPuzzleTest : public MiniGameTest, public WithParamInterface<rt::Overwrite> {
protected:
  // Runs before the test body, so the parameter's rule is in force when the puzzle opens.
  SwapPuzzleTest() { rt::Tween::setDefaultOverwrite(GetParam()); }

  void start(DifficultLevel difficulty = CASUAL) {
    open<SwapPuzzle>(difficulty, 1);
    app.wait(SCATTERED);
  }

  /// Swaps the first misplaced piece with the one on its home, until all are home.
  void solve() {
    const auto pieces = test::puzzlePieces(app);
    // One pass is enough, since a swap brings piece i home and moves away a piece that was not at
    // home. If homes 0, 1, 2 hold pieces 1, 2, 0, the first swap gives 0, 2, 1 and the second 0,
    // 1, 2, so the last piece is passed over.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (isHome(i))
        continue;
      app.tap(*pieces[i]);
      app.tap(test::puzzleHome(i));
      // Without this wait the next isHome() could read a piece that is still on its way.
      app.wait(GLIDE);
    }
  }

  // The comparison is exact, so a piece that is merely near its home does not count.
  bool isHome(std::size_t index) const {
    return test::puzzlePieces(app).at(index)->stageBounds().center() == test::puzzleHome(index);
  }
};

INSTANTIATE_TEST_SUITE_P(, SwapPuzzleTest, Values(rt::Overwrite::SameProperties, rt::Overwrite::Preexisting));

TEST_P(SwapPuzzleTest, EachPictureShowsWholeAndThenScattersWithinTheFrame) {
  for (int number = 1; number <= 10; ++number) {
    open<SwapPuzzle>(CASUAL, number);
    // The reference is kept because the picture is asked for its parent after it has left the
    // scene.
    const auto whole = app.find({.art = "puzzle" + std::to_string(number)});
    ASSERT_TRUE(whole);
    app.wait(1.95);
    EXPECT_EQ(whole->stageBounds(), (rt::Rect{0, 46, 1020, 510}));
    EXPECT_EQ(whole->alpha(), 1);
    app.wait(1);
    EXPECT_FALSE(whole->parent());
    EXPECT_FALSE(app.shows(SKIP));

    app.wait(0.9);
    EXPECT_TRUE(app.shows(SKIP));
    // Thirty different objects under thirty homes mean that each home is covered by a piece of its
    // own and none lie stacked.
    std::set<const rt::DisplayObject*> reached;
    for (std::size_t i = 0; i < 30; ++i) {
      EXPECT_FALSE(isHome(i));
      reached.insert(&app.hit(test::puzzleHome(i)));
    }
    EXPECT_THAT(reached, AllOf(SizeIs(30), Each(Property(&rt::Object::className, "PieceSwap"))));
  }
}

TEST_P(SwapPuzzleTest, APieceIsMarkedWhilePickedAndLockedInFullColourAtHome) {
  start();
  const auto piece = test::puzzlePieces(app).front();
  const rt::Point scattered = piece->position();
  app.tap(*piece);
  app.wait(GLIDE);
  EXPECT_THAT(piece->filters(), SizeIs(1));
  // A second tap on the picked piece drops the choice: the mark goes, and the piece stays pale at
  // its scattered place.
  app.tap(*piece);
  app.wait(2 * GLIDE);
  EXPECT_THAT(piece->filters(), IsEmpty());
  EXPECT_EQ(piece->position(), scattered);
  EXPECT_TRUE(isPale(*piece));

  app.tap(*piece);
  app.tap(test::puzzleHome(0));
  app.wait(GLIDE);
  EXPECT_TRUE(isHome(0));
  EXPECT_FALSE(isPale(*piece));
  // At home the piece is locked, so this tap must not mark it again.
  app.tap(*piece);
  app.wait(GLIDE);
  EXPECT_THAT(piece->filters(), IsEmpty());
}

TEST_P(SwapPuzzleTest, StarsFollowTheTimeLeft) {
  // The pairs stand on both sides of each limit: 210 seconds still earn three stars and 209 two,
  // 105 still two and 104 one.
  for (const auto& [secondsLeft, earned] : {std::pair{210, 3}, {209, 2}, {105, 2}, {104, 1}}) {
    open<SwapPuzzle>(NORMAL, 1);
    // For 210 seconds left this waits 300.5 - 210 = 90.5 seconds. The clock is then paused,
    // because solve() takes 0.65 seconds a swap and would otherwise carry the time over the limit.
    app.wait(300.5 - secondsLeft);
    TimeManager::getInstance().pauseTime();
    solve();
    EXPECT_EQ(globals().SCORE_POINTS, 100);
    EXPECT_EQ(finishes, 0);
    app.wait(1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(globals().TIME_TO_POINTS, secondsLeft);
    EXPECT_EQ(stars(), earned) << secondsLeft;
  }
}

TEST_P(SwapPuzzleTest, SkipSendsEveryPieceHomeWhateverItIsDoingAndNetsNoPoints) {
  // The first moment comes before the 3.85 seconds of scattering are over. In the second, two taps
  // start a swap and the third picks another piece, and 0.3 seconds is less than a glide.
  const std::function<void()> moments[] = {[&] { app.wait(3.2); },
                                           [&] {
                                             app.wait(SCATTERED);
                                             for (const std::size_t place : {0, 1, 2})
                                               app.tap(test::puzzleHome(place));
                                             app.wait(0.3);
                                           }};
  for (const DifficultLevel difficulty : {NORMAL, CASUAL}) {
    for (const auto& reachMoment : moments) {
      open<SwapPuzzle>(difficulty, 1);
      EXPECT_EQ(app.shows({.className = "BaseTimeBar"}), difficulty == NORMAL);
      reachMoment();
      app.tapOn(SKIP);
      // The repeated tap must cost nothing more: the score is -100, not -200, and the 100 points
      // of the finish bring it to 0.
      app.tapOn(SKIP);
      EXPECT_EQ(globals().SCORE_POINTS, -100);
      app.wait(GLIDE);
      for (std::size_t i = 0; const auto& piece : test::puzzlePieces(app))
        EXPECT_TRUE(isHome(i++) && !isPale(*piece) && piece->filters().empty());
      app.wait(1);
      EXPECT_EQ(finishes, 1);
      EXPECT_EQ(globals().SCORE_POINTS, 0);
      EXPECT_EQ(stars(), difficulty == NORMAL ? 1 : 3);
      EXPECT_EQ(globals().TIME_TO_POINTS > 0, difficulty == NORMAL);
    }
  }
}

TEST_P(SwapPuzzleTest, SkipAfterTheLastSwapStillFinishesOnce) {
  start();
  solve();
  // The finish comes up to a second after the last swap, so this tap falls between the two.
  app.tapOn(SKIP);
  app.wait(5);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(globals().SCORE_POINTS, 100);
}

TEST_P(SwapPuzzleTest, ATimeOutHidesWhatLiesAboveThePopupUntilTimeIsGranted) {
  const test::Query overlays[] = {
      SKIP, {.art = "wood"}, {.className = "BaseTimeBar"}, {.className = "TimerTextField"}};
  start(NORMAL);
  app.wait(300);
  EXPECT_EQ(timeEnds, 1);
  for (const auto& overlay : overlays)
    EXPECT_FALSE(app.shows(overlay));

  scene->grantExtraSeconds(60);
  app.wait(1);
  // Exactly one of each shows that the overlays came back and were not added a second time.
  for (const auto& overlay : overlays)
    EXPECT_THAT(app.findAll(overlay), SizeIs(1));
  EXPECT_TRUE(app.shows({.text = "01:00"}));
  EXPECT_EQ(test::solvePuzzle(app), test::Outcome::Finished);
  EXPECT_EQ(stars(), 1);
}

TEST_P(SwapPuzzleTest, TheCounterStandsWithinItsCentredBar) {
  start(NORMAL);
  const rt::Rect bar = app.find({.art = "timeFrame"})->stageBounds();
  const rt::Point counter = app.find({.className = "TimerTextField"})->stageBounds().center();
  EXPECT_EQ(bar.center().x, Constants::SCENE_WIDTH / 2);
  EXPECT_NEAR(counter.y, bar.center().y, 4);
}

TEST_P(SwapPuzzleTest, AFirstVisitWaitsForTheTutorial) {
  // No stars at this point is what makes the visit a first one.
  gameInfo().sceneInfo[VISITED_POINT].starsNum = 0;
  expectCleanExits(0.2, [&] { open<SwapPuzzle>(NORMAL, 1); });
  start(NORMAL);
  EXPECT_THAT(test::puzzlePieces(app), IsEmpty());
  app.tapOn({.className = "PuzzleTutorial"});
  app.wait(1);
  EXPECT_THAT(test::puzzlePieces(app), SizeIs(30));
  // More than SCATTERED has passed before the tap, yet the full time is left, so the clock waits
  // for the tutorial too.
  EXPECT_TRUE(app.shows({.text = "05:00"}));
}

TEST_P(SwapPuzzleTest, LeavingAtAnyMomentIsClean) {
  expectCleanExits(SCATTERED, [&] { open<SwapPuzzle>(NORMAL, 1); });
  expectCleanExits(1.3, [&] {
    start(NORMAL);
    for (const std::size_t place : {0, 1, 2})
      app.tap(test::puzzleHome(place));
  });
  // The skip test sees the finish within 0.65 + 1 = 1.65 seconds, so 1.8 reaches past it.
  expectCleanExits(1.8, [&] {
    start(NORMAL);
    app.tapOn(SKIP);
  });
}

} // namespace
} // namespace game
