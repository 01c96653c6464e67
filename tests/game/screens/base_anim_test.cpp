/*
 * Steps through an intro of three acts, each started by a press of the same button, and counts the
 * announcements of its end.
 */
#include "game/screens/base_anim.hpp"

#include "game/flow/event_manager.hpp"
#include "game/game_fixture.hpp"
#include "runtime/display/clip.hpp"

namespace game {
namespace {

TEST(Intro, ItsButtonCountsOnlyBetweenActs) {
  test::GameApp app;
  app.startEmpty();
  const auto intro = app.show<BaseAnim>();
  int ends = 0;
  intro->listen(bus(), CustomEvents::MOVIE_ANIMATION_STOP, [&] { ++ends; });

  for (const int lastFrame : {61, 81, 93}) {
    // Read before each press, so neither of the first two acts may announce the end.
    EXPECT_EQ(ends, 0);
    app.tapOn({.name = "onAnimBtn"});
    app.wait(3);
    EXPECT_EQ(intro->part<rt::Clip>("intro_mc").currentFrame(), lastFrame);
  }
  EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace game
