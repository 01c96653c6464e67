/*
 * Pins the ways in which a popup closes: by taps that first turn its pages, by a marked button, or
 * through the PopupManager.
 */
#include "game/game_fixture.hpp"
#include "game/screens/popups.hpp"
#include "game/ui/popup_manager.hpp"

namespace game {
namespace {

TEST(Popup, TapsTurnItsPagesAndThenCloseIt) {
  test::GameApp app;
  app.startEmpty();
  const auto popup = app.show<TimeUpScreen>(/*timer=*/false, /*clickThis=*/true);
  // The first tap turns the page from "You lose!" to "Time up"; the second finds no further page
  // and closes the popup.
  app.tap({20, 20});
  EXPECT_FALSE(app.shows({.text = "You lose!"}));
  EXPECT_TRUE(app.shows({.text = "Time up"}));
  app.tap({20, 20});
  EXPECT_TRUE(popup->isDestroyed());
}

TEST(Popup, AButtonClosesItOnlyWhenBothAreMarked) {
  test::GameApp app;
  app.startEmpty();
  const auto unmarked = app.show<ContinueNewGameScreen>();
  app.tapOn({.name = "Continue"});
  EXPECT_FALSE(unmarked->isDestroyed());

  const auto marked = app.show<TimeUpScreen>();
  // Buttons of one popup differ: onMenu leaves it open, onPlayAgainTime closes it.
  app.tapOn({.name = "onMenu"});
  EXPECT_FALSE(marked->isDestroyed());
  app.tapOn({.name = "onPlayAgainTime"});
  EXPECT_TRUE(marked->isDestroyed());

  PopupManager::instance().addWindow(unmarked);
  // Removing all windows closes the popup whether it is marked or not.
  PopupManager::instance().removeAllWindows();
  EXPECT_TRUE(unmarked->isDestroyed());
}

} // namespace
} // namespace game
