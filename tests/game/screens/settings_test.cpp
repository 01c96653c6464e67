/*
 * Taps the sound and music toggles and checks that each changes its own flag and picture, and that
 * music stops and starts at once.
 */
#include "game/screens/settings.hpp"

#include "game/game_fixture.hpp"
#include "runtime/display/clip.hpp"

namespace game {
namespace {

TEST(Settings, EachToggleSetsOneFlagAndTheButtonReturnsToTheMenu) {
  test::GameApp app;
  app.start();
  // Set before the screen opens, so that the button has to take its first frame from the flag.
  globals().IS_SFX = false;
  const auto settings = app.show<Settings>();
  EXPECT_EQ(settings->part<rt::Clip>("SoundBtn").currentFrame(), 2);
  app.tapOn({.name = "SoundBtn"});
  app.tapOn({.name = "MusicBtn"});
  EXPECT_TRUE(globals().IS_SFX);
  EXPECT_FALSE(globals().IS_SOUND);
  EXPECT_EQ(settings->part<rt::Clip>("MusicBtn").currentFrame(), 2);
  EXPECT_EQ(app.stats().channels, 0);
  app.tapOn({.name = "MusicBtn"});
  EXPECT_EQ(app.stats().channels, 1);

  app.tapOn({.name = "btn_common_menu"});
  EXPECT_TRUE(settings->isDestroyed());
  EXPECT_THAT(app.reportedStates(), testing::ElementsAre("main_menu", "main_menu"));
}

} // namespace
} // namespace game
