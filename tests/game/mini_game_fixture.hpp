#pragma once

#include "game/flow/event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/time_manager.hpp"
#include "game/game_fixture.hpp"
#include "game/ui/scene.hpp"
#include "runtime/display/text_field.hpp"
#include "support/solvers/solvers.hpp"

#include <gmock/gmock.h>

namespace game {

/// Runs a mini-game under a stand-in for the story controller.
class MiniGameTest : public testing::Test {
protected:
  /// The map point being played, which has a star so that no tutorial opens; and one that is given the
  /// stars earned.
  static constexpr int VISITED_POINT = 0;
  static constexpr int SCORED_POINT = 1;

  MiniGameTest() {
    app.startEmpty();
    Main& root = Main::instance();
    gameInfo().sceneInfo[VISITED_POINT].starsNum = 1;
    root.listen(bus(), CustomEvents::TIME_END, [this] { ++timeEnds; });
    root.listen(bus(), CustomEvents::SCENE_FINISHED, [this] {
      ++finishes;
      gameInfo().sceneInfo[SCORED_POINT].starsNum = 0;
      scene->checkStarsInButton(SCORED_POINT);
      leave();
    });
    app.takeOutbox();
  }

  template <class Game, class... Args>
  void open(DifficultLevel difficulty, Args&&... args) {
    leave();
    finishes = 0;
    globals().DIFFICULT_LEVEL = difficulty;
    globals().SCORE_POINTS = globals().TEMP_SCORE_POINTS = 0;
    globals().TIME_TO_POINTS = -1;
    if (globals().isNormal())
      TimeManager::getInstance().startTime();
    scene = Main::instance().add<Game>(std::forward<Args>(args)...);
  }

  void leave() {
    if (const auto left = std::exchange(scene, nullptr))
      left->destroy();
    TimeManager::getInstance().destroy();
  }

  /// Plays up to each tenth of a second in turn and leaves, which must stop the game at once and leave
  /// nothing of it behind.
  void expectCleanExits(double seconds, const std::function<void()>& start) {
    const auto playAndLeave = [&](double moment) {
      start();
      app.wait(moment);
      const int reported = finishes;
      app.run([&] { leave(); });
      EXPECT_THAT(app.takeOutbox().errors, testing::IsEmpty());
      app.wait(3);
      EXPECT_THAT(app.outbox().sounds, testing::IsEmpty());
      EXPECT_EQ(finishes, reported);
      EXPECT_THAT(app.stage().children(), testing::SizeIs(1));
      EXPECT_THAT(Main::instance().children(), testing::IsEmpty());
      const drive::Stats alive = app.stats();
      return std::tuple(alive.listeners, alive.timers, alive.tweens, alive.requests);
    };
    const auto idle = playAndLeave(0);
    for (int tenths = 1; tenths < seconds * 10; ++tenths)
      ASSERT_EQ(playAndLeave(tenths / 10.0), idle) << "left after " << tenths << " tenths of a second";
  }

  int stars() const { return gameInfo().sceneInfo[SCORED_POINT].starsNum; }

  test::GameApp app;
  rt::Ref<IScene> scene;
  int finishes = 0;
  int timeEnds = 0;
};

} // namespace game
