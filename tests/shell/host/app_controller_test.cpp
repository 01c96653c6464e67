/*
 * Checks when the shell pauses, resumes and quits the game, and who gets the back key. The fixture
 * launches a hosted game and clears the start-up events, then the tests deactivate, activate, tap
 * or press keys. What the puppet game heard, in order, is the main evidence. The resume overlay is
 * also tried alone on a bare stage.
 */
#include "runtime/platform/application.hpp"
#include "shell/host/resume_overlay.hpp"
#include "shell/hosted_game.hpp"

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Controller : public testing::Test {
protected:
  test::HostedGame& launch(test::Setup setup = {}) {
    _app.emplace(std::move(setup)).launch();
    // Drops the events of the handshake, so that each test compares only what it caused itself.
    _app->heard();
    return *_app;
  }

  /// Whether the key was left to the system.
  static bool pressBack() { return rt::application().dispatch(rt::KeyEvent(rt::KeyEvent::BACK)); }

private:
  std::optional<test::HostedGame> _app;
};

TEST_F(Controller, PausesOnceAndResumesAQuarterOfASecondLater) {
  // With noScaleForced the "tap" setting does not hold the game back: it resumes by itself, unlike
  // in CanWaitForATapToResume.
  auto& app = launch({.settings = {{"tap", "true"}, {"stg", "noScaleForced"}}});
  app.activate();
  app.wait(1);
  app.deactivate();
  // A second deactivation adds no second pause, just as the activation without a pause before it
  // brought no resume.
  app.deactivate();
  app.activate();
  app.wait(0.2);
  EXPECT_THAT(app.heard(), ElementsAre("qvwGamePausing"));
  // 0.2 + 0.05 reaches the quarter second; at 0.2 the resume had not yet come.
  app.wait(0.05);
  EXPECT_THAT(app.heard(), ElementsAre("qvwGameResumed"));
}

TEST_F(Controller, NeverResumesInTheBackground) {
  auto& app = launch();
  app.deactivate();
  app.activate();
  app.wait(0.1);
  // Comes 0.1 seconds into the quarter-second delay and must cancel the pending resume. Otherwise
  // the game would wake up in the background.
  app.deactivate();
  app.wait(1);
  EXPECT_THAT(app.heard(), ElementsAre("qvwGamePausing", "qvwGamePausing"));
}

TEST_F(Controller, CanWaitForATapToResume) {
  auto& app = launch({.settings = {{"tap", "true"}}});
  for (int trip = 0; trip < 2; ++trip) {
    app.deactivate();
    app.activate();
    app.wait(1);
    EXPECT_THAT(app.heard(), ElementsAre("qvwGamePausing"));
  }
  // Two trips to the background leave one overlay, not two stacked ones, so a single tap resumes
  // the game.
  EXPECT_THAT(app.findAll({.text = "Tap to resume"}), testing::SizeIs(1));
  app.tap({20, 580});
  EXPECT_THAT(app.heard(), ElementsAre("qvwGameResumed"));
  EXPECT_FALSE(app.shows({.text = "Tap to resume"}));
}

TEST(ResumeOverlay, CanBeDraggedIntoPlace) {
  test::TestApp app;
  app.stage().add<ResumeOverlay>(app.stage().stageSize())->makeDraggable();
  app.press({100, 100});
  app.move({130, 90});
  app.release({130, 90});
  app.move({0, 0});
  // The text gives the distance dragged: 130 - 100 = 30 and 90 - 100 = -10. The move after the
  // release no longer counts.
  EXPECT_TRUE(app.shows({.text = "x:30    y:-10"}));
}

TEST_F(Controller, TheBackKeyGoesToThePageThenTheGameThenTheSystem) {
  auto& app = launch();
  // True means that nobody took the key. The game takes it only after handleBackButton has been
  // called on the puppet.
  EXPECT_TRUE(pressBack());
  EXPECT_TRUE(rt::application().keepsAwake());
  EXPECT_THAT(app.heard(), IsEmpty());

  app.puppet()->call("handleBackButton");
  app.command("qvRequestShowMoreGames");
  app.command("qvRequestShowMoreGames");
  EXPECT_TRUE(app.logged("Game state is:more_games"));
  // The first press closes the page and never reaches the game; the second one does. The page was
  // requested twice but reports showing once.
  EXPECT_FALSE(pressBack());
  EXPECT_TRUE(app.logged("Game state is:main_menu"));
  EXPECT_FALSE(pressBack());
  EXPECT_THAT(app.heard(),
              ElementsAre("qvwMoreGamesShowing", "qvwMoreGamesDismissed", "qvUserPressedBackButton"));
}

TEST_F(Controller, AQuitRequestEndsTheApplication) {
  auto& app = launch();
  app.command("qvRequestQuitGame");
  EXPECT_THAT(app.heard(), ElementsAre("qvwGameQuitting"));
  EXPECT_FALSE(app.isRunning());
}

TEST_F(Controller, ClosingTheWindowTellsTheGameFirst) {
  auto& app = launch();
  app.run([] { rt::application().requestClose(); });
  EXPECT_THAT(app.heard(), ElementsAre("qvwGameQuitting"));
  EXPECT_FALSE(app.isRunning());
}

} // namespace

} // namespace shell
