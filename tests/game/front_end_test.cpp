/*
 * Checks that the splash is opaque at 3.9 seconds, when it keeps a tap from PLAY, down to a
 * quarter at 5 and gone by 6.1.
 */
#include "game/game_fixture.hpp"

namespace {

TEST(FrontEnd, SplashBlocksTheMenuForSixSeconds) {
  test::GameApp app;
  app.start();
  app.wait(3.9);
  EXPECT_EQ(app.find({.className = "Splash"})->alpha(), 1);
  app.tapOn({.text = "PLAY"});
  EXPECT_FALSE(app.shows({.className = "GameModeScreen"}));

  app.wait(1.1);
  EXPECT_NEAR(app.find({.className = "Splash"})->alpha(), 0.25, 0.02);
  app.wait(1.1);
  EXPECT_FALSE(app.shows({.className = "Splash"}));
  app.tapOn({.text = "PLAY"});
  EXPECT_TRUE(app.shows({.className = "GameModeScreen"}));
}

} // namespace
