/*
 * Tests how one shared clock, the TimeManager singleton, drives the counters and how tutorials and
 * popups put it on hold. The tests start from an empty app, show a counter or a bar, let simulated
 * seconds pass with app.wait and then read the value or the text on the screen. Waits such as 1.5,
 * or 0.9 followed by 0.2, keep each check clear of the moment of a tick, so a frame more or less
 * cannot change the result.
 */
#include "game/flow/time_manager.hpp"
#include "game/game_fixture.hpp"
#include "game/screens/popups.hpp"
#include "game/screens/tutorials.hpp"
#include "game/ui/base_time_bar.hpp"
#include "game/ui/timer_text_field.hpp"

namespace game {
namespace {

class Countdown : public testing::Test {
protected:
  Countdown() { app.startEmpty(); }

  static TimeManager& clock() { return TimeManager::getInstance(); }
  // A time-out is seen from outside, by the advertisement that the host is asked for when a
  // counter ends.
  std::size_t timeOuts() const { return app.asked("showAdvertisement").size(); }

  test::GameApp app;
};

TEST_F(Countdown, ACounterEndsOneTickAfterZero) {
  app.show<TimerTextField>(60);
  // Hours are not shown.
  const auto hourAndMore = app.show<TimerTextField>(3600 + 75);
  clock().startTime();
  app.wait(1.5);
  EXPECT_TRUE(app.shows({.text = "01:00"}));
  EXPECT_TRUE(app.shows({.text = "01:15"}));
  hourAndMore->removeFromParent();
  // At 61.5 s the clock has ticked 61 times. The first tick wrote 01:00, so the 61st writes 00:00,
  // and the time-out follows on the 62nd.
  app.wait(60);
  EXPECT_TRUE(app.shows({.text = "00:00"}));
  EXPECT_EQ(timeOuts(), 0u);
  app.wait(1);
  EXPECT_EQ(timeOuts(), 1u);
  EXPECT_TRUE(clock().isStop());

  // The finished counter stays finished: a restarted clock runs for three seconds without a second
  // request.
  clock().startTime();
  app.wait(3);
  EXPECT_EQ(timeOuts(), 1u);
}

TEST_F(Countdown, ATutorialHoldsTheClockAndAFullSecondFollowsIt) {
  const auto counter = app.show<TimerTextField>(60);
  clock().startTime();
  app.wait(0.9);
  app.show<PuzzleTutorial>();
  app.wait(5);
  app.tap({20, 20});
  EXPECT_FALSE(app.shows({.className = "PuzzleTutorial"}));
  // The 0.9 s that ran before the tutorial are lost. Had they counted, the tick would have come
  // 0.1 s after the tap; instead it comes between 0.9 s and 1.1 s after it.
  app.wait(0.9);
  EXPECT_EQ(counter->sTime(), 60);
  app.wait(0.2);
  EXPECT_EQ(counter->sTime(), 59);

  // With the counter gone, a popup's closing must neither start the clock nor leave it marked as
  // paused.
  counter->destroy();
  app.show<MathTutorial>();
  app.tap({20, 20});
  EXPECT_TRUE(clock().isStop());
  EXPECT_FALSE(clock().isPause());
}

TEST_F(Countdown, StackedPopupsHoldTheClockUntilTheLastHasGone) {
  const auto counter = app.show<TimerTextField>(60);
  clock().startTime();
  app.wait(1.5);
  ASSERT_EQ(counter->sTime(), 59);
  // If the clock ran, 20 s would take about twenty off the counter, so reading 59 afterwards means
  // that it was held throughout.
  const auto stopped = [&](double seconds) {
    app.wait(seconds);
    return counter->sTime() == 59;
  };

  // Tapped away from the top down, with the pause popup's RESUME over the last of them.
  app.show<StarsTutorial>();
  app.show<PuzzleTutorial>();
  app.show<MathTutorial>();
  // With three left the tap closes MathTutorial, with two left PuzzleTutorial, and StarsTutorial
  // stays to hold the clock.
  for (int left = 3; left > 1; --left) {
    app.tap({20, 20});
    EXPECT_TRUE(stopped(20)) << left;
  }
  app.show<PauseScreen>();
  app.tapOn({.name = "windowOnResume"});
  EXPECT_FALSE(app.shows({.className = "PauseScreen"}));
  EXPECT_TRUE(stopped(20));
  app.tap({20, 20});
  EXPECT_FALSE(app.shows({.className = "StarsTutorial"}));
  EXPECT_TRUE(stopped(0.9));
  EXPECT_FALSE(stopped(0.2));
}

TEST_F(Countdown, PopupsOpenWhenTheClockLastStartedHoldItNoMore) {
  const auto counter = app.show<TimerTextField>(60);
  clock().startTime();
  const auto earlier = app.show<StarsTutorial>();
  app.show<PuzzleTutorial>();
  // The second start drops the holds of the two tutorials that are open, so from here
  // MathTutorial's counts alone.
  clock().startTime();
  app.show<MathTutorial>();

  // Neither an earlier popup's going nor a resume that the host asks for meanwhile frees the clock.
  app.send("qvwGameResumed");
  earlier->destroy();
  app.wait(5);
  EXPECT_EQ(counter->sTime(), 60);

  // The popup opened since is the last that holds it.
  app.tap({20, 20});
  EXPECT_FALSE(app.shows({.className = "MathTutorial"}));
  // PuzzleTutorial is still open while the counter runs on, which shows that its hold really ended
  // with the second start.
  ASSERT_TRUE(app.shows({.className = "PuzzleTutorial"}));
  app.wait(1.1);
  EXPECT_EQ(counter->sTime(), 59);
}

TEST_F(Countdown, ABarStepsAtItsFrequencyUntilItsEnd) {
  const auto bar = app.show<BaseTimeBar>(BaseTimeBar::Options{.frame = "timeFrame",
                                                              .progressBarGraph = "progress",
                                                              .start = 9,
                                                              .end = 3,
                                                              .frequency = 2,
                                                              .isTimeText = true});
  bar->init();
  // With a step every 2 s, one step has been made after 3.5 s, from 9 to 8.
  app.wait(3.5);
  EXPECT_TRUE(app.shows({.text = "8"}));
  app.wait(20);
  // Six steps lead from 9 to 3, and 23.5 s would have room for eleven, so the bar must stop by
  // itself. Its mask shows the value as a share of the start, 3/9, and not of the way from start
  // to end.
  EXPECT_EQ(bar->currentStart(), 3);
  EXPECT_DOUBLE_EQ(app.find({.art = "progress"})->mask()->scaleX(), 3.0 / 9);
}

TEST_F(Countdown, WhoeverListenedToADestroyedClockHearsNoMore) {
  const auto counter = app.show<TimerTextField>(60);
  clock().startTime();
  EXPECT_THROW(rt::make<TimeManager>(), rt::Error) << "there is one clock";
  clock().destroy();
  EXPECT_TRUE(clock().isStop());
  // The clock handed out after the destruction can be started, but the counter listened to the old
  // one and stays at 60.
  clock().startTime();
  app.wait(3);
  EXPECT_EQ(counter->sTime(), 60);
}

} // namespace
} // namespace game
