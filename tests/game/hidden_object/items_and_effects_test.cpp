/*
 * Checks items with rules of their own, such as several parts, a bonus or a blink, and the
 * particle bursts. The item tests mostly open a scene from asset text and read labels, points and
 * positions at set times. The burst tests put effects on the stage by themselves and count finish
 * events in `ends`, which adds up over all effects that a test starts.
 */
#include "game/hidden_object/effects/bitmap_explosion.hpp"
#include "game/hidden_object/effects/blit_explosion.hpp"
#include "game/hidden_object/effects/explosion.hpp"
#include "game/hidden_object/items/ho_item.hpp"
#include "game/hidden_object/scene_fixture.hpp"

namespace game {
namespace {

using testing::SizeIs;

using OtherItems = HiddenObjectTest;

TEST_F(OtherItems, AnItemOfSeveralPartsIsTakenOnceAfterItsLastPart) {
  open(HoType::WORDS, R"(<asset type="itmulti" name="coins" active="0">
      <multi name="coin_item_5" pX="200" pY="200" sX="1" sY="1" alpha="1"/>
      <multi name="coin_item_5" pX="400" pY="200" sX="1" sY="1" alpha="1"/>
      <multi name="coin_item_5" pX="600" pY="200" sX="1" sY="1" alpha="1"/></asset>)");
  const auto parts = app.findAll({.art = "coin_item_5"});
  app.tap(*parts[0]);
  app.wait(1.5);
  EXPECT_TRUE(app.shows({.text = "coins x 3"}));
  // With the first coin gone, the hint marks the second; the mark sits on the coin's parent.
  tapHint();
  app.wait(0.3);
  EXPECT_FALSE(parts[1]->parent()->filters().empty());

  app.tap(*parts[1]);
  app.tap(*parts[2]);
  app.wait(2.1);
  EXPECT_EQ(label("items"), "0");
  EXPECT_EQ(finishes, 1);
}

TEST_F(OtherItems, AGemFliesToThePanelForPointsAndTrashJustFades) {
  open(HoType::IMAGES, twelveItems() + R"(
      <asset type="gem" name="grenade_item_5" planLayer="2" pX="200" pY="450" sX="1" sY="1" alpha="1"/>
      <asset type="trash" name="screw_item_5" planLayer="2" pX="700" pY="480" sX="1" sY="1" alpha="1"/>
      <asset type="bdf" name="pearl" pX="900" pY="500" sX="2" sY="2" alpha="1"/>)");
  // 900 - 20 = 880: this fits a picture 40 wide that is centred first and then doubled from its
  // corner.
  EXPECT_EQ(scene->children().back()->bounds(), (rt::Rect{880, 480, 80, 80}));
  const auto gem = app.find({.className = "GemItem"});
  app.tapOn({.art = "grenade_item_5"});
  app.tap({700, 396});
  app.wait(1);
  EXPECT_EQ(gem->position(), (rt::Point{512, 150}));
  EXPECT_FALSE(app.shows({.className = "TrashItem"}));
  app.wait(1.1);
  EXPECT_EQ(gem->position(), (rt::Point{880, 500}));
  EXPECT_EQ(label("pearls"), "25");
  app.wait(0.4);
  EXPECT_FALSE(gem->stage());
  EXPECT_EQ(globals().TEMP_SCORE_POINTS, 25);
  // Neither the gem nor the trash is on the list, so the count stays at 12.
  EXPECT_EQ(label("items"), "12");
}

TEST_F(OtherItems, AGhostBlinksAgainAndAgainWithItsShadow) {
  const auto ghost = app.show<HoItem>();
  const auto shadow = app.show<rt::Sprite>();
  ghost->ghostItemShow(shadow);
  // Waiting for 0, 1 and 0 in turn sees the ghost go, return and go again, and the shadow has to
  // match at the same moments.
  for (const double alpha : {0, 1, 0}) {
    ASSERT_TRUE(app.waitUntil([&] { return ghost->alpha() == alpha; }, 6.1));
    EXPECT_EQ(shadow->alpha(), alpha);
  }
}

class Effects : public HiddenObjectTest {
protected:
  template <class T, class... Args>
  rt::Ref<T> start(Args&&... args) {
    const auto effect = app.show<T>(std::forward<Args>(args)...);
    effect->listen(effect, ParticleEffect::EXPLOSION_FINISHED, [this] { ++ends; });
    return effect;
  }

  int ends = 0;
};

TEST_F(Effects, APictureBurstsIntoASquareGridAsWideAsItselfThatFallsAndFades) {
  const auto burst = start<BitmapExplosion>(*rt::Picture::compose({60, 30}));
  // Tiles of 10 make 60 / 10 = 6 columns, and the width sets the rows too: 6 x 6 = 36, though the
  // picture is just 30 high.
  EXPECT_THAT(burst->children(), SizeIs(36));
  app.wait(0.65);
  EXPECT_THAT(burst->children(), SizeIs(36));
  EXPECT_GT(burst->localBounds().center().y, 30);
  app.wait(0.4);
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(burst->children(), SizeIs(0));
}

TEST_F(Effects, ATileOnTheHubStillGetsAFiniteVelocity) {
  // Tile (3, 3) of a picture 56 wide lies at (2, 2), which is the hub of its 5 x 5 grid.
  const Tile onHub = scatterTiles(*rt::Picture::compose({56, 56}), 10).at(3 * 5 + 3);
  // Column and row 3 start at 3 * 10 - 56 / 2 = 2. At no distance from the hub there is no
  // direction to fly in, so the velocity has to come out as zero.
  EXPECT_EQ(onHub.position, (rt::Point{2, 2}));
  EXPECT_EQ(onHub.velocity, (rt::Point{0, 0}));
}

TEST_F(Effects, OneThatIsEmptyOrHasLeftTheDisplayNeverAnnouncesAnEnd) {
  // A width of 9 is less than one tile of 10, so the grid is empty.
  start<BitmapExplosion>(*rt::Picture::compose({9, 40}));
  start<Explosion>(0);
  const auto removed = start<Explosion>();
  removed->removeFromParent();
  app.wait(2);
  EXPECT_EQ(ends, 0);
}

TEST_F(Effects, TheSquareBurstEndsOnceAndTheSinglePictureBurstOnEveryStep) {
  start<Explosion>();
  start<BlitExplosion>(rt::Picture::compose({20, 20}));
  app.wait(0.3);
  EXPECT_EQ(ends, 0);
  app.wait(0.6);
  EXPECT_EQ(ends, 1);
  app.wait(0.1);
  // The 3 come from the picture burst, one for each step in the last 0.1 seconds, so the number
  // depends on the step rate.
  EXPECT_EQ(ends, 1 + 3);
}

} // namespace
} // namespace game
