/*
 * Walks through the opening screens as a player would: splash, menu, credits and choice of mode.
 * Some tests start the whole game and let its controller react to taps and bus events, while the
 * one on the moving background shows the menu alone. What the host was asked or told is read back
 * from the app.
 */
#include "game/flow/controller_manager.hpp"
#include "game/flow/gui_controller.hpp"
#include "game/game_fixture.hpp"
#include "game/screens/front_end.hpp"
#include "runtime/display/clip.hpp"
#include "runtime/display/pointer.hpp"

namespace game {
namespace {

using testing::ElementsAre;

TEST(FrontEnd, SplashBlocksTheMenuForSixSeconds) {
  test::GameApp app;
  app.start();
  app.wait(3.9);
  EXPECT_EQ(app.find({.className = "Splash"})->alpha(), 1);
  // The splash is still opaque and lies over the menu, so the tap must not reach the button.
  app.tapOn({.text = "PLAY"});
  EXPECT_FALSE(app.shows({.className = "GameModeScreen"}));

  app.wait(1.1);
  // Five seconds in. A linear fade from 4 to 6 seconds would stand at 0.5 here, so the value also
  // pins the easing.
  EXPECT_NEAR(app.find({.className = "Splash"})->alpha(), 0.25, 0.02);
  app.wait(1.1);
  EXPECT_FALSE(app.shows({.className = "Splash"}));
  app.tapOn({.text = "PLAY"});
  EXPECT_TRUE(app.shows({.className = "GameModeScreen"}));
}

TEST(FrontEnd, ThePlanesSwayAndTheBubblesRise) {
  test::GameApp app;
  app.startEmpty();
  const auto menu = app.show<Menu>();
  const auto& planes = menu->plansArr();
  app.wait(4);
  EXPECT_NEAR(planes[2]->x(), -51.2, 0.01);
  // The planes sway by different shares of one movement, which gives depth: when plane 2 is at
  // -51.2, plane 1 is at -51.2 * 0.3 = -15.36.
  EXPECT_NEAR(planes[1]->x(), -51.2 * 0.3, 0.01);
  EXPECT_NEAR(planes[0]->y(), planes[2]->y() * 0.15, 0.01);
  app.wait(4);
  EXPECT_NEAR(planes[2]->x(), 0, 0.01);

  const auto bubbles = app.findAll({.art = "bomble"}, planes[1].get());
  EXPECT_EQ(bubbles.size(), 5u);
  for (const auto& bubble : bubbles) {
    EXPECT_GE(bubble->y(), 300);
    // Size follows height, so a bubble shrinks as it rises: full size at y 600, half size at 300.
    EXPECT_DOUBLE_EQ(bubble->scaleX(), bubble->y() / 600);
    EXPECT_TRUE(dynamic_cast<rt::Clip&>(*bubble).isPlaying());
  }
}

TEST(FrontEnd, TheMenusButtonsReachTheCreditsAndTheHost) {
  test::GameApp app;
  app.start();
  // Outlasts the splash, which would otherwise catch the taps.
  app.wait(6.1);
  app.move(app.find({.text = "CREDITS"})->stageBounds().center());
  EXPECT_TRUE(app.stage().pointer().showsHand());
  app.tapOn({.text = "CREDITS"});
  EXPECT_TRUE(app.shows({.text = "THE BRINMOOR PROJECT"}));
  app.tapOn({.text = "MENU"});
  EXPECT_FALSE(app.shows({.className = "CreditsScene"}));

  app.tapOn({.name = "3"});
  app.tapOn({.text = "QUIT"});
  EXPECT_EQ(app.asked("qvRequestShowMoreGames").size(), 1u);
  EXPECT_EQ(app.asked("qvRequestQuitGame").size(), 1u);

  app.tapOn({.text = "PLAY"});
  app.tapOn({.text = "Normal mode"});
  EXPECT_THAT(app.reportedStates(), ElementsAre("main_menu", "level_select", "level_select"));
  EXPECT_TRUE(globals().isNormal());
  EXPECT_FALSE(app.shows({.className = "GameModeScreen"}));
}

TEST(FrontEnd, AnUnknownControllerLeavesTheCurrentOneInPlace) {
  test::GameApp app;
  app.start();
  // The name is reported as an error and the menu stays, so a wrong name does not leave the game
  // without a screen.
  ControllerManager::changeTo("ArcadeModeController");
  EXPECT_THAT(app.takeOutbox().errors, ElementsAre(testing::HasSubstr("ArcadeModeController")));
  EXPECT_TRUE(app.shows({.className = "Menu"}));
}

TEST(FrontEnd, AnAwaitedIntroLeadsToTheChoiceOfAMode) {
  test::GameApp app;
  app.start();
  // The same event is posted twice, and only the one after awaitIntro() may open the choice of a
  // mode.
  bus().post(CustomEvents::MOVIE_ANIMATION_STOP);
  EXPECT_FALSE(app.shows({.className = "GameModeScreen"}));
  dynamic_cast<GuiController&>(BaseController::instance()).awaitIntro();
  bus().post(CustomEvents::MOVIE_ANIMATION_STOP);
  EXPECT_TRUE(app.shows({.className = "GameModeScreen"}));
}

TEST(FrontEnd, EndingTheGameStartsAfreshUnderOneController) {
  test::GameApp app;
  app.startStory(test::missionRecord(16));
  app.run([] { BaseController::instance().endGame(); });
  EXPECT_FALSE(app.shows({.className = "MapaQuest"}));
  EXPECT_TRUE(app.shows({.className = "Splash"}));
  app.postTap("CasualMode");
  // A controller left over from before the restart would answer the tap as well and open a second
  // cutscene.
  EXPECT_EQ(app.findAll({.className = "BaseCutScene"}).size(), 1u);
}

} // namespace
} // namespace game
