/*
 * Builds a mini game from a small layout on a bare stage and checks which element types it knows
 * and which attributes it applies.
 */
#include "game/ui/base_mini_game.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace testing;

// Makes the inherited members public, so that the test can build the scene and look into its
// lists.
struct ListedGame final : BaseMiniGame {
  void btnClick(rt::DisplayObject& button) override { clicked.push_back(button.name()); }

  using BaseMiniGame::_partsArr;
  using BaseMiniGame::_resolvedPosArr;
  using BaseMiniGame::createScene;
  std::vector<std::string> clicked;
};

TEST(BaseMiniGame, ReadsItsOwnTypesAndAppliesPositionAndScaleOnly) {
  test::TestApp app;
  const auto game = app.stage().add<ListedGame>();
  game->createScene(rt::Xml::parse(R"(<data>
    <asset type="g" name="starOn" pX="10" pY="20" sX="2" sY="3" alpha="0.5" rot="90" planLayer="1"/>
    <asset type="p" name="star" pX="7" pY="8"/>
    <asset type="mc" name="starOff" pX="1" pY="1" sX="1" sY="1"/>
    <asset type="bd" name="no_such_picture" pX="1" pY="1" sX="1" sY="1"/>
    <asset type="sb_btn" name="hint_btn" btnName="done" pX="500" pY="300" sX="1" sY="1"/>
    <asset type="main_btn" name="button_bg" btnName="skip" layer="_buttonLayer" pX="600" pY="40" sX="1" sY="1"/>
  </data>)"));

  const rt::DisplayObject& star = game->part("starOn");
  EXPECT_EQ(star.parent(), game.get());
  // The rotation of 90, the alpha of 0.5 and the layer number are ignored here.
  EXPECT_EQ(star.matrix(), rt::Matrix::placement({10, 20}, 2, 3, 0));
  EXPECT_EQ(star.alpha(), 1);
  EXPECT_EQ(&app.hit(star.stageBounds().center()), &star);
  // A "p" element is created but not attached, and its position is kept in a separate list.
  EXPECT_THAT(game->_partsArr, ElementsAre(Pointee(Property(&rt::Sprite::parent, nullptr))));
  EXPECT_THAT(game->_resolvedPosArr, ElementsAre(rt::Point{7, 8}));
  EXPECT_FALSE(app.shows({.art = "starOff"}));
  // The layer attribute takes this button out of the game's own tree, so contains() is false
  // although the part can be found.
  EXPECT_FALSE(game->contains(game->part("skip")));
  EXPECT_EQ(game->part("skip").stageBounds().topLeft(), (rt::Point{600, 40}));

  app.tapOn({.name = "done"});
  EXPECT_THAT(game->clicked, ElementsAre("done"));
}

} // namespace
} // namespace game
