/*
 * Shows the mission map over a prepared record and checks its star bar, its free star and its
 * dragging. The stars in the record decide how far the bar is filled and whether the next mission
 * is offered.
 */
#include "game/flow/game_manager.hpp"
#include "game/flow/save_data.hpp"
#include "game/game_fixture.hpp"
#include "game/screens/mapa_quest.hpp"

namespace game {
namespace {

/// A mission with 8 of its 9 stars.
class Map : public testing::Test {
protected:
  Map() {
    app.startEmpty();
    gameInfo() = test::missionRecord(20);
    // The stars add up to 3 + 3 + 2 = 8, one short of what opens the next mission.
    gameInfo().sceneInfo[0].starsNum = gameInfo().sceneInfo[1].starsNum = 3;
    gameInfo().sceneInfo[4].starsNum = 2;
  }

  double fill() const { return app.find({.art = "mapaProgressProgress"})->mask()->scaleX(); }

  bool offersNext() const {
    const auto next = app.find({.name = "onNextMission"});
    // The button must be opaque exactly when it is also the topmost object at its centre, so a
    // faded one takes no taps.
    EXPECT_EQ(next->alpha() == 1, &app.hit(next->stageBounds().center()) == next.get());
    return next->alpha() == 1;
  }

  test::GameApp app;
};

TEST_F(Map, ShowsTheMissionsPointsAndCountsTheirStars) {
  app.show<MapaQuest>(9, 0);
  EXPECT_EQ(app.findAll({.art = "enter_game_btn"}).size(), 5u);
  EXPECT_EQ(app.findAll({.art = "star"}, app.find({.name = "ho_5"}).get()).size(), 2u);
  EXPECT_DOUBLE_EQ(fill(), 8.0 / 15);
  // The marker follows the same share as the bar: 287 + 392 * 8 / 15 is about 496.07.
  EXPECT_NEAR(app.find({.art = "currentStars"})->stageBounds().x, 21 + 266 + 392 * 8 / 15.0, 1e-6);
  EXPECT_TRUE(app.shows({.text = "Mission: 21"}));
  EXPECT_FALSE(offersNext());
}

TEST_F(Map, TheFreeStarIsGrantedOnceForItsOwnVideoAndSaved) {
  app.show<MapaQuest>(9, 3);
  EXPECT_FALSE(app.shows({.name = "getFreeStar"})) << "the host has no video";
  Main::instance().removeChildren();

  app.videoAvailable = true;
  const auto map = app.show<MapaQuest>(9, 3);
  // A video that finishes without a request from this map earns nothing.
  app.send("rewardVideoComplete");
  EXPECT_FALSE(offersNext());

  // Two requests and two completions still give one star, from 8 to 9.
  map->requestFreeStar();
  map->requestFreeStar();
  app.send("rewardVideoComplete");
  app.send("rewardVideoComplete");
  EXPECT_DOUBLE_EQ(fill(), 9.0 / 15);
  EXPECT_TRUE(offersNext());
  EXPECT_TRUE(SaveData::loadData().value().standardRewardVideo);

  map->destroy();
  app.show<MapaQuest>(9, 3);
  EXPECT_DOUBLE_EQ(fill(), 9.0 / 15);
  EXPECT_FALSE(app.shows({.name = "getFreeStar"}));
}

TEST_F(Map, CanBeDraggedOnlyOnceEnabledAndNeverPastItsPicture) {
  const auto map = app.show<MapaQuest>(9, 0);
  app.wait(1.1);
  const auto dragBy = [&](rt::Point distance) {
    constexpr rt::Point OPEN_WATER{420, 230};
    app.press(OPEN_WATER);
    app.move(OPEN_WATER + distance);
    app.release(OPEN_WATER + distance);
    // Moving back after the release would undo the drag if the map still followed the pointer.
    app.move(OPEN_WATER);
    return map->position();
  };
  EXPECT_EQ(dragBy({30, 40}), rt::Point(0, 0));
  map->enableDrag();
  EXPECT_EQ(dragBy({30, 40}), rt::Point(0, 40));
  // From y 40 the drag would lead to -160, but it stops at -84, and x stays at 0.
  EXPECT_EQ(dragBy({-30, -200}), rt::Point(0, -84));
}

} // namespace
} // namespace game
