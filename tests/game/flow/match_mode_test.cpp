/*
 * Plays the match-three mode through its screens: a win, running out of time, playing again and
 * starting over. The tests post the events that end a level instead of playing it, then look at
 * the saved count and at which screens are shown.
 */
#include "game/flow/event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/match_mode_controller.hpp"
#include "game/flow/save_data.hpp"
#include "game/game_fixture.hpp"

namespace game {
namespace {

// A failed ASSERT here leaves this helper but not the test that called it.
void enterMatchMode(test::GameApp& app, const std::string& choice) {
  app.postTap("MatchThreeMode");
  app.tapOn({.name = choice});
  ASSERT_TRUE(app.waitFor({.className = "MatchModeScene"}));
}

TEST(MatchMode, LevelsAskForMoreAndGiveMoreTime) {
  // In these rows the gems are 5 * (level + 1), so level 6 asks for 35. The time is 60 seconds at
  // level 2 and 85 at level 3.
  for (const auto [level, gems, seconds] : {std::array{0, 5, 60}, {2, 15, 60}, {3, 20, 85}, {6, 35, 110}}) {
    EXPECT_EQ(MatchLevel::of(level).gems, gems);
    EXPECT_EQ(MatchLevel::of(level).seconds, seconds);
  }
}

TEST(MatchMode, AWinIsSavedAndANewGameStartsOver) {
  test::GameApp app;
  app.start();
  gameInfo().matchThreeCount = 4;
  enterMatchMode(app, "Continue");
  bus().post(CustomEvents::SCENE_FINISHED);
  // Continue went on from the 4 set above, and the win adds one.
  EXPECT_EQ(SaveData::loadData().value().matchThreeCount, 5);
  EXPECT_FALSE(app.shows({.className = "MatchModeScene"}));

  app.tapOn({.name = "onPlay"});
  bus().post(CustomEvents::TIME_END);
  EXPECT_EQ(app.findAll({.className = "TimeUpScreen"}).size(), 1u);
  app.tapOn({.text = "PLAY AGAIN"});
  // Exactly one scene: the finished one must be gone when the new one starts.
  EXPECT_EQ(app.findAll({.className = "MatchModeScene"}).size(), 1u);

  app.postTap("onMenu");
  enterMatchMode(app, "NewGame");
  EXPECT_EQ(gameInfo().matchThreeCount, 0);
}

} // namespace
} // namespace game
