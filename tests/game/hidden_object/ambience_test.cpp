/*
 * Covers what lives around the puzzle: a clam that offers pearls, fish, a shark, bubbles and
 * blinking eyes. Pearls tie the clam to the panel: taking one raises `PEARLS_COUNT`, the panel
 * shows the number and the hint spends it. The tests wait for an opening or a swim up to a time
 * limit and then measure short spans from that moment.
 */
#include "game/hidden_object/ambience/pearl.hpp"
#include "game/hidden_object/scene_fixture.hpp"
#include "game/hidden_object/scene_ho.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/tween/tween.hpp"

#include <array>
#include <set>

namespace game {
namespace {

class Ambience : public HiddenObjectTest {
protected:
  // In casual play the scene clock stands still, so waits of several minutes do not end the scene.
  Ambience() { globals().DIFFICULT_LEVEL = DifficultLevel::CASUAL; }

  void openWithClam() {
    open(HoType::IMAGES, twelveItems() + R"(<asset type="prl" planLayer="1" pX="400" pY="400"/>)");
  }
  // While on offer, the pearl is what a tap at `PEARL` hits, as a child of the clam; otherwise the
  // tap lands on something else.
  bool pearlOnOffer() const { return app.hit(PEARL).parent() == app.find({.className = "Pearl"}).get(); }
  // This is true as well when there is no clam, so `openWithClam` has to come first.
  bool clamOpen() const { return !app.shows({.art = "shellClose"}); }
  /// Waits for the clam to offer its pearl, and takes it.
  void takePearl() {
    ASSERT_TRUE(app.waitUntil([this] { return pearlOnOffer(); }, 400));
    app.tap(PEARL);
  }
  /// Where the panel shows the pearls held beyond the first.
  std::vector<double> extraPearls() const {
    std::vector<double> places;
    for (const auto& picture : app.findAll({.art = "pearl"}, scene->panel()))
      places.push_back(picture->x());
    std::ranges::sort(places);
    return places;
  }

  // The point lies 90 right of and 6 below the clam's resting place at (400, 400).
  static constexpr rt::Point PEARL{490, 406};
};

TEST_F(Ambience, TheClamSinksAndSwaysTogetherWhateverTheDefaultOverwriteRule) {
  // Under this default a new tween may end others on its target. The clam has to keep both its
  // travel and its sway, so position and rotation are checked on the way, at 0.9 seconds, and at
  // rest, by 4.1.
  rt::Tween::setDefaultOverwrite(rt::Overwrite::Preexisting);
  openWithClam();
  const auto clam = app.find({.className = "Pearl"});
  app.wait(0.9);
  EXPECT_NEAR(clam->x(), 455, 0.1);
  EXPECT_NEAR(clam->y(), 12.5, 0.1);
  EXPECT_NEAR(clam->rotation(), 10, 0.1);
  app.wait(3.2);
  EXPECT_EQ(clam->position(), (rt::Point{400, 400}));
  EXPECT_EQ(clam->rotation(), 0);
  EXPECT_EQ(&app.hit(PEARL), scene.get());
}

TEST_F(Ambience, TheClamOffersItsPearlForThreeSecondsUntilThreeAreHeld) {
  openWithClam();
  const double start = rt::now();
  ASSERT_TRUE(app.waitUntil([this] { return pearlOnOffer(); }, 27));
  EXPECT_GE(rt::now() - start, 11.39);
  app.wait(2.9);
  EXPECT_TRUE(pearlOnOffer());
  app.wait(0.2);
  EXPECT_FALSE(pearlOnOffer());

  // Starting from one pearl, the rounds end at 2, 3 and 3. The second tap of a round adds nothing,
  // and at the limit the pearl is refused and stays on offer. `takes` has to be read before the
  // tap changes the count.
  for (const int held : {2, 3, 3}) {
    const bool takes = globals().PEARLS_COUNT < Pearl::MOST_HELD;
    ASSERT_TRUE(app.waitUntil([this] { return pearlOnOffer(); }, 400));
    app.tap(PEARL);
    app.tap(PEARL);
    EXPECT_EQ(label("pearls"), std::to_string(held));
    EXPECT_EQ(pearlOnOffer(), !takes);
  }
}

TEST_F(Ambience, APearlFromTheClamRechargesAnEmptyHintAndShowsBesideTheCount) {
  // Pearls left over from an earlier scene count for nothing.
  globals().PEARLS_COUNT = 3;
  openWithClam();
  app.wait(0.2);
  EXPECT_EQ(label("pearls"), "1");
  EXPECT_THAT(extraPearls(), testing::IsEmpty());

  tapHint();
  app.wait(5);
  EXPECT_EQ(label("pearls"), "0");
  EXPECT_FALSE(hintWorks());
  takePearl();
  EXPECT_EQ(label("pearls"), "1");
  // An empty hint starts to recharge when the pearl is taken: still off 2.9 seconds later, on by
  // 3.1.
  app.wait(2.9);
  EXPECT_FALSE(hintWorks());
  app.wait(0.2);
  EXPECT_TRUE(hintWorks());

  takePearl();
  EXPECT_EQ(label("pearls"), "2");
  // The first pearl has no picture here; the second sits at 873 and the third 47 to its left.
  EXPECT_THAT(extraPearls(), testing::ElementsAre(873));
  takePearl();
  EXPECT_EQ(label("pearls"), "3");
  EXPECT_THAT(extraPearls(), testing::ElementsAre(826, 873));

  // A pearl taken while the hint recharges, with pearls still held, leaves the recharge as it was.
  ASSERT_TRUE(app.waitUntil([this] { return pearlOnOffer(); }, 400));
  tapHint();
  app.wait(0.1);
  EXPECT_EQ(label("pearls"), "2");
  app.tap(PEARL);
  EXPECT_EQ(label("pearls"), "3");
  // At 0.1 + 3.2 = 3.3 seconds after its use the hint is still off, and by 3.5 it is on. Had this
  // pearl started a recharge as it does for an empty hint, 3.2 seconds would have been enough.
  app.wait(3.2);
  EXPECT_FALSE(hintWorks());
  app.wait(0.2);
  EXPECT_TRUE(hintWorks());
}

TEST_F(Ambience, APearlThatIsNotTakenIsOfferedAtEveryOpening) {
  openWithClam();
  for (int opening = 0; opening < 8; ++opening) {
    ASSERT_TRUE(app.waitUntil([this] { return clamOpen(); }, 27));
    EXPECT_TRUE(pearlOnOffer()) << opening;
    ASSERT_TRUE(app.waitUntil([this] { return !clamOpen(); }, 4));
  }
}

TEST_F(Ambience, ATappedFishDartsOnAndThenSwimsToItsEnd) {
  open(HoType::IMAGES);
  const auto fish = rt::make<Fish>(*scene, rt::library().clip("f4"), true, 1);
  // Near the middle the fish has room for its dart of 250 before it reaches a side, at 0 or 1024.
  ASSERT_TRUE(app.waitUntil([&] { return fish->parent() && std::abs(fish->x() - 512) < 100; }, 60));
  EXPECT_EQ(fish->parent(), &plane(1));
  EXPECT_EQ(fish->scaleY(), 0.75);
  const rt::Point from = fish->position();
  // The sign of `scaleX` gives the direction, so `heading` is 1 or -1: a fish at 500 that swims
  // left ends its dart at 250.
  const double heading = fish->scaleX() / 0.75;
  fish->dispatch(rt::PointerEvent(rt::PointerEvent::CLICK, {}));
  app.wait(1.2);
  EXPECT_NEAR(fish->x(), from.x + 250 * heading, 0.01);
  ASSERT_TRUE(app.waitUntil([&] { return !rt::Tween::isTweening(fish); }, 20));
  EXPECT_EQ(fish->y(), from.y);
  EXPECT_GT((fish->x() - 512) * heading, 512);
}

TEST_F(Ambience, TheSharkKeepsHighAndNeitherItNorTheBubblesTakeTaps) {
  scene = app.show<SceneHO>(1);
  ASSERT_TRUE(app.waitFor({.art = "rekin"}, 16));
  const auto shark = app.find({.art = "rekin"});
  for (int second = 0; second < 120; ++second) {
    app.wait(1);
    EXPECT_THAT(shark->parent()->y(), testing::AllOf(testing::Ge(100), testing::Le(350)));
    EXPECT_FALSE(shark->parent()->contains(app.hit(shark->stageBounds().center())));
  }
  for (const auto& bubbles : app.findAll({.art = "bomble"}))
    EXPECT_NE(&app.hit(bubbles->stageBounds().center()), bubbles.get());
}

TEST_F(Ambience, EveryOpenSceneHasItsFishAndBubblesAndTheEyesBlink) {
  // The kinds of fish on the back, middle and front planes; none indoors.
  using Roster = std::array<std::multiset<std::string>, 3>;
  const Roster usual{{{"f9", "rekin"}, {"f11", "f6", "f10"}, {"f4", "f7"}}};
  const Roster quick{{{"f9", "rekin"}, {"f11", "f6", "f10"}, {"f3", "f5"}}};
  const Roster second{{{"f9", "rekin"}, {"f2", "f6", "f10"}, {"f3", "f5"}}};
  const Roster tenth{{{"f9", "rekin"}, {"f11", "f6", "f10"}, {"f7", "f5"}}};
  const std::map<int, Roster> rosters{{1, usual}, {2, second}, {3, usual}, {4, {}},    {5, {}},
                                      {6, usual}, {7, quick},  {8, usual}, {9, quick}, {10, tenth}};
  for (const auto& [number, roster] : rosters) {
    SCOPED_TRACE(number);
    scene = app.show<SceneHO>(number);
    // Each fish has begun its first swim, on its own plane.
    app.wait(15.1);
    Roster swimming;
    for (const auto& fish : app.findAll({.className = "Fish"})) {
      const std::string kind = fish->asSprite()->children().front()->art();
      for (int index = 0; index < 3; ++index)
        if (fish->parent() == &plane(index))
          swimming[index].insert(kind);
      EXPECT_EQ(fish->mouseEnabled(), kind != "rekin") << kind;
    }
    EXPECT_EQ(swimming, roster);
    const bool indoors = number == 4 || number == 5;
    EXPECT_EQ(app.findAll({.art = "bomble"}).size(), indoors ? 1 : 6);
    // A scene without such a clip gives null, which counts as eyes that do not blink.
    const auto eyes = scene->findPart<rt::Clip>("oczy" + std::to_string(number));
    EXPECT_EQ(eyes && eyes->isPlaying(), number == 3 || number == 6);
    // The scene goes before the next lap, since `show` adds on top and `findAll` would count the
    // old fish too.
    scene->destroy();
  }
}

} // namespace
} // namespace game
