/*
 * Plays the story mode through its dialogue, its map and scenes that are finished, lost, left or
 * paused, and checks what the host is asked for on the way. The tests act through taps, posted
 * events and host messages, then read the screens, the clock, the recorded host calls and the
 * global score. `begin` has to run before the scene helpers, since it puts the map on screen. The
 * recurring waits of 1.1 seconds outlast transitions such as the map sliding in.
 */
#include "game/flow/controller_manager.hpp"
#include "game/flow/event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/save_data.hpp"
#include "game/flow/time_manager.hpp"
#include "game/game_fixture.hpp"
#include "game/screens/base_cut_scene.hpp"
#include "game/screens/mapa_quest.hpp"

namespace game {
namespace {

using testing::ElementsAre;

/// The story at the map of a mission that has no dialogue and, with one star earned, no tutorials.
class Story : public testing::Test {
protected:
  // Missions count from zero: 0 to 15 have dialogue, so 16 is the first to open straight on the
  // map.
  void begin(DifficultLevel difficulty = DifficultLevel::NORMAL, MiniGame miniGame = MiniGame::SWAP_PUZZLE) {
    GameInfo record = test::missionRecord(16, miniGame);
    record.sceneInfo[4].starsNum = 1;
    app.startStory(record, difficulty);
  }

  void openScene() { app.tapOn({.name = "ho_1"}); }
  void finishScene() { bus().post(CustomEvents::SCENE_FINISHED); }
  // The 125 seconds are an upper limit for the clock to run out. A failed `ASSERT_TRUE` here
  // returns from the helper alone, and the test goes on.
  void runOutOfTime() { ASSERT_TRUE(app.waitFor({.className = "TimeUpScreen"}, 125)); }

  void playScene() {
    openScene();
    finishScene();
    app.wait(1.1);
    app.tapOn({.text = "NEXT"});
    app.wait(1.1);
  }

  // The map counts as a scene too. The result is null once a scene has ended, until the next one
  // begins.
  static IScene* scene() { return ControllerManager::instance().currentController()->currentScene(); }
  static TimeManager& clock() { return TimeManager::getInstance(); }

  test::GameApp app;
};

TEST_F(Story, TheFirstSixteenMissionsOpenWithALineThatFitsItsPanel) {
  GameInfo record = test::missionRecord(0);
  app.startStory(record);
  for (int mission = 0; mission < BaseCutScene::DIALOGUE_COUNT; ++mission) {
    const auto line = std::dynamic_pointer_cast<Text>(app.find({.name = "line"}));
    ASSERT_TRUE(line) << mission;
    EXPECT_GE(line->text().size(), 100u) << mission;
    EXPECT_FALSE(line->text().starts_with("V:"));
    EXPECT_LE(line->bounds().bottom(), app.find({.name = "onCutSceneClick"})->y()) << mission;
    app.tapOn({.text = "CONTINUE"});
    EXPECT_EQ(app.shows({.className = "StarsTutorial"}), mission == 0);
    if (mission == 0)
      app.tapOn({.className = "StarsTutorial"});
    app.postTap("onNextMission");
  }
  EXPECT_FALSE(app.shows({.className = "BaseCutScene"}));
  EXPECT_TRUE(app.shows({.text = "Mission: 17"}));
}

TEST_F(Story, APointSetsUpItsSceneAndOnlyTheNormalDifficultyIsTimed) {
  begin(DifficultLevel::CASUAL);
  // The third flag selects words. The map reads the record at the tap, so a change made after
  // `begin` still counts. Button names count from one and scenes from zero, which makes `ho_3`
  // scene 2.
  gameInfo().sceneInfo[2].hoType = {0, 0, 1, 0, 0, 0, 0};
  app.tapOn({.name = "ho_3"});
  EXPECT_FALSE(app.shows({.className = "MapaQuest"}));
  EXPECT_EQ(globals().HO_TYPE, HoType::WORDS);
  EXPECT_EQ(globals().CURRENT_SCENE_NUM, 2);
  EXPECT_EQ(app.reportedStates().back(), "playing");
  EXPECT_TRUE(clock().isStop());

  app.postTap("onLevelMenu");
  app.wait(1.1);
  globals().DIFFICULT_LEVEL = DifficultLevel::NORMAL;
  openScene();
  EXPECT_FALSE(clock().isStop());
}

TEST_F(Story, ASceneEndAsksForAnInterstitialFirstAndSavesTheScore) {
  begin();
  openScene();
  globals().TEMP_SCORE_POINTS = 120;
  globals().TIME_TO_POINTS = 37;
  // Clearing drops the calls made on the way in, so index 0 below is the first thing that the
  // scene's end asks for.
  app.hostCalls.clear();
  finishScene();

  ASSERT_EQ(app.hostCalls.size(), 2u);
  EXPECT_EQ(app.hostCalls[0].name, "showAdvertisement");
  EXPECT_THAT(app.reportedStates(), ElementsAre("level_end"));
  // 120 + 37 = 157: the time points are added to the scene's points before the save.
  EXPECT_EQ(SaveData::loadData().value().scoreStoryMode, 157u);
  EXPECT_EQ(scene(), nullptr);
  EXPECT_TRUE(clock().isStop());

  app.tapOn({.text = "PLAY AGAIN"});
  EXPECT_FALSE(app.shows({.className = "PointSummary"}));
  EXPECT_NE(scene(), nullptr);
  EXPECT_FALSE(clock().isStop());
}

TEST_F(Story, PointsOfASceneThatWasLostOrLeftDoNotCount) {
  begin();
  openScene();
  globals().TEMP_SCORE_POINTS = 50;
  runOutOfTime();
  app.tapOn({.text = "PLAY AGAIN"});
  EXPECT_EQ(globals().TEMP_SCORE_POINTS, 0);
  EXPECT_FALSE(clock().isStop());

  globals().TEMP_SCORE_POINTS = 50;
  app.postTap("onPause");
  app.tapOn({.text = "MAP"});
  app.wait(1.1);
  EXPECT_EQ(app.stats().channels, 1);
  openScene();
  // The 50 points of the scene left through the map are gone, and none of them reached the total.
  EXPECT_EQ(globals().TEMP_SCORE_POINTS, 0);
  EXPECT_EQ(globals().SCORE_POINTS, 0);
}

TEST_F(Story, AHostPauseOpensOnePopupThatOnlyThePlayerEnds) {
  begin();
  openScene();
  app.send("qvwGamePausing");
  app.send("qvwGamePausing");
  // The host's resume leaves both the popup and the silence in place; the tap on RESUME lifts
  // them.
  app.send("qvwGameResumed");
  EXPECT_EQ(app.findAll({.className = "PauseScreen"}).size(), 1u);
  EXPECT_TRUE(clock().isPause());
  EXPECT_EQ(app.stats().channels, 0);

  app.tapOn({.text = "RESUME"});
  EXPECT_FALSE(app.shows({.className = "PauseScreen"}));
  EXPECT_FALSE(clock().isPause());
  EXPECT_EQ(app.stats().channels, 1);
}

TEST_F(Story, PopupsCloseWithASceneThatEndsUnderThem) {
  begin();
  openScene();
  app.postTap("onPause");
  finishScene();
  EXPECT_FALSE(app.shows({.className = "PauseScreen"}));
  // No host pause is in force here, so closing the popup brings the music straight back, unlike in
  // the next round.
  EXPECT_EQ(app.stats().channels, 1);

  app.tapOn({.text = "PLAY AGAIN"});
  app.send("qvwGamePausing");
  finishScene();
  EXPECT_EQ(app.stats().channels, 0) << "the game is still in the background";
  app.send("qvwGameResumed");
  EXPECT_EQ(app.stats().channels, 1);

  app.tapOn({.text = "PLAY AGAIN"});
  runOutOfTime();
  finishScene();
  EXPECT_FALSE(app.shows({.className = "TimeUpScreen"}));
}

TEST_F(Story, OnlyTheHelpVideoThatWasAskedForGivesAnotherMinute) {
  begin();
  openScene();
  runOutOfTime();
  // No video was requested, so a completion that arrives by itself gives no time.
  app.send("rewardVideoComplete");
  EXPECT_TRUE(app.shows({.className = "TimeUpScreen"}));
  EXPECT_TRUE(app.asked("requestRewardedVideo").empty());

  app.videoAvailable = true;
  app.tapOn({.text = "PLAY AGAIN"});
  runOutOfTime();
  EXPECT_THAT(app.asked("isRewardedVideoAvailable").back(),
              ElementsAre("help", "Rescue! Time Bonus!", "Claim 60s", "You got 60s!"));
  app.send("rewardVideoFail");
  EXPECT_TRUE(app.shows({.className = "TimeUpScreen"}));
  // A failed video leaves the offer open: a completion after it still closes the screen and gives
  // the minute.
  app.send("rewardVideoComplete");
  app.wait(1.1);
  EXPECT_FALSE(app.shows({.className = "TimeUpScreen"}));
  EXPECT_TRUE(app.shows({.text = "01:00"}));
}

TEST_F(Story, TheFreeStarIsOfferedAfterExactlyThreeScenes) {
  begin();
  app.videoAvailable = true;
  for (int ended = 0; ended < 5; ++ended) {
    // The map is checked before the next scene is played, so `ended` scenes lie behind it: no
    // offer after 0, 1, 2 or 4.
    EXPECT_EQ(app.shows({.name = "getFreeStar"}), ended == 3) << ended;
    playScene();
  }
}

TEST_F(Story, LeavingTheMapWhileMatchThreeLoadsStartsNothing) {
  begin(DifficultLevel::NORMAL, MiniGame::MATCH_THREE);
  EXPECT_EQ(dynamic_cast<MapaQuest&>(*scene()).btnVec()[4]->buttonData.gameType, "math_5");
  app.tapOn({.name = "ho_5"});
  ASSERT_TRUE(app.shows({.className = "MapaQuest"})) << "the level data are still loading";
  app.postTap("onNextMission");
  // The wait gives a load that finishes late the time to open its scene over the new mission,
  // which is what would happen if leaving did not call it off.
  app.wait(2);
  EXPECT_TRUE(app.shows({.text = "Mission: 18"}));
  EXPECT_FALSE(app.shows({.className = "StoryModeScene"}));

  app.tapOn({.name = "onMenu"});
  app.run([] {
    gameInfo() = test::missionRecord(16, MiniGame::MATCH_THREE);
    ControllerManager::changeTo(ControllerManager::STORY);
  });
  app.wait(1.1);
  app.tapOn({.name = "ho_5"});
  app.tapOn({.name = "onMenu"});
  app.wait(2);
  EXPECT_TRUE(app.shows({.className = "Menu"}));
  EXPECT_FALSE(app.shows({.className = "StoryModeScene"}));
}

TEST_F(Story, TheQuitConfirmationLeavesOnlyOnYes) {
  begin();
  app.postTap("onAreYouSure");
  app.tapOn({.text = "NO"});
  EXPECT_FALSE(app.shows({.className = "AreYouSure"}));
  EXPECT_TRUE(app.shows({.className = "MapaQuest"}));
  app.postTap("onAreYouSure");
  app.tapOn({.text = "YES"});
  // One child means that the story is off the root, not merely covered by the menu.
  EXPECT_EQ(Main::instance().children().size(), 1u);
  EXPECT_TRUE(app.shows({.className = "Menu"}));
  EXPECT_TRUE(SaveData::loadData());
}

} // namespace
} // namespace game
