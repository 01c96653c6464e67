/*
 * Opens the summary of a level and follows its count of seconds into points, its stars and its
 * video offer. Each test sets the stars and the seconds left in the shared game state first, since
 * the summary works from them.
 */
#include "game/flow/game_manager.hpp"
#include "game/flow/save_data.hpp"
#include "game/game_fixture.hpp"
#include "game/screens/point_summary.hpp"

namespace game {
namespace {

class Summary : public testing::Test {
protected:
  Summary() {
    app.startEmpty();
    gameInfo() = test::missionRecord(2);
    globals().TIME_TO_POINTS = 37;
  }

  rt::Ref<PointSummary> open(int stars) {
    gameInfo().sceneInfo[1].starsNum = stars;
    return app.show<PointSummary>(1, 120);
  }

  test::GameApp app;
};

TEST_F(Summary, CountsTheSecondsIntoTheScoreAndLightsTheStarsInTurn) {
  globals().DIFFICULT_LEVEL = DifficultLevel::NORMAL;
  const auto summary = open(2);
  const auto numbers = [&] {
    return summary->part<Text>("time").text() + ' ' + summary->part<Text>("score").text();
  };
  // The first step is taken on opening: 37 - 1 = 36 and 120 + 1 = 121. The count ends at 120 + 37
  // = 157.
  EXPECT_EQ(numbers(), "36 121");
  app.wait(0.5);
  EXPECT_EQ(summary->part("star1").alpha(), 1);
  EXPECT_NEAR(summary->part("star2").alpha(), 0, 0.01);
  EXPECT_FALSE(app.shows({.text = "NEXT"}));

  app.wait(1.5);
  EXPECT_EQ(numbers(), "0 157");
  EXPECT_EQ(summary->part("star2").alpha(), 1);
  EXPECT_EQ(summary->part("star3").alpha(), 0);
  EXPECT_TRUE(app.shows({.text = "NEXT"}));
}

TEST_F(Summary, TheCasualDifficultyHasNoTimeScore) {
  open(1);
  EXPECT_FALSE(app.shows({.text = "score:"}));
  EXPECT_EQ(SaveData::loadData().value().scoreStoryMode, 0u);
}

TEST_F(Summary, OnlyTwoStarsAskForAVideoWhichEarnsTheThird) {
  app.videoAvailable = true;
  for (const int stars : {0, 1, 2, 3}) {
    // Clears the calls of the previous round, so that the requests are counted for each number of
    // stars separately.
    app.hostCalls.clear();
    const auto summary = open(stars);
    // Sent before the offer is made, so it must not earn a star.
    app.send("rewardVideoComplete");
    EXPECT_EQ(gameInfo().sceneInfo[1].starsNum, stars);

    app.wait(1.1);
    EXPECT_EQ(app.asked("requestRewardedVideo").size(), stars == 2 ? 1u : 0u);
    app.send("rewardVideoComplete");
    // A repeated completion must not add another star: two become three and stay there.
    app.send("rewardVideoComplete");
    app.wait(1);
    EXPECT_EQ(SaveData::loadData().value().sceneInfo[1].starsNum, stars == 2 ? 3 : stars);
    EXPECT_EQ(summary->part("star3").alpha(), stars >= 2 ? 1 : 0);
    summary->destroy();
  }
}

TEST_F(Summary, AnOfferMadeEarlyIsNotRepeated) {
  app.videoAvailable = true;
  open(2)->showRewardedVideo();
  EXPECT_TRUE(app.shows({.text = "NEXT"}));
  // Waits past the 1.1 seconds by which the offer is made in the test above.
  app.wait(2);
  EXPECT_EQ(app.asked("requestRewardedVideo").size(), 1u);
}

TEST_F(Summary, TheLevelScoreCanBeCountedIntoATotal) {
  globals().DIFFICULT_LEVEL = DifficultLevel::NORMAL;
  const auto summary = open(1);
  EXPECT_EQ(summary->formatSeconds(), "00:36");
  app.wait(1);
  summary->countIntoTotal();
  app.wait(3);
  // The total takes over the whole 157 while the displayed score runs down to 0.
  EXPECT_EQ(summary->total(), 157);
  EXPECT_EQ(summary->part<Text>("score").text(), "0");
}

} // namespace
} // namespace game
