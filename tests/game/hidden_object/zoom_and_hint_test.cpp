/*
 * Checks zooming, dragging and sliding of a scene's three planes, and the life of a hint from the
 * tap on its button to the recharge. The tests send taps, presses and gestures, wait until the
 * motion is over and compare the planes with plane 2, the lead that the other two follow at fixed
 * shares. A zoom is a toggle: the same double tap zooms in or out, depending on the state the
 * scene is in.
 */
#include "game/flow/event_manager.hpp"
#include "game/hidden_object/scene_fixture.hpp"
#include "runtime/tween/tween.hpp"

namespace game {
namespace {

class ZoomAndHint : public HiddenObjectTest {
protected:
  void toggleZoom(rt::Point at = BARE) {
    app.doubleTap(at);
    app.wait(0.55);
  }

  /// Presses and moves, one step a frame, without releasing.
  void pull(rt::Point step, int steps) {
    rt::Point at = BARE;
    app.press(at);
    for (int i = 0; i < steps; ++i) {
      at = at + step;
      app.move(at);
      app.step();
    }
    app.step();
  }

  void expectLead(rt::Point lead) {
    EXPECT_EQ(plane(2).position(), lead);
    // With a lead of (-500, -250), plane 1 belongs at (-250, -187.5) and plane 0 at (-100, -125).
    EXPECT_EQ(plane(1).position(), (rt::Point{0.5 * lead.x, 0.75 * lead.y}));
    EXPECT_EQ(plane(0).position(), (rt::Point{0.2 * lead.x, 0.5 * lead.y}));
  }

  void gainPearl() {
    ++globals().PEARLS_COUNT;
    bus().post(CustomEvents::PEARL_TAKED);
  }

  int dialFrame() const { return scene->panel()->part<rt::Clip>("hint_UNACTIVE_btn").currentFrame(); }
};

TEST_F(ZoomAndHint, ADoubleTapZoomsEachPlaneByItsDepthAndAnotherZoomsOutEvenMidway) {
  open(HoType::IMAGES);
  toggleZoom({1000, 416});
  expectLead({-500, -250});
  EXPECT_EQ(plane(0).scaleX(), 1.2);
  EXPECT_EQ(plane(1).scaleX(), 1.5);
  EXPECT_EQ(plane(2).scaleY(), 2);
  toggleZoom({500, 470});
  expectLead({0, 0});

  app.doubleTap(BARE);
  app.wait(0.2);
  // This double tap falls 0.2 s into the zoom, before the 0.55 s that toggleZoom() allows for one,
  // and must still lead back to scale 1.
  toggleZoom({500, 470});
  expectLead({0, 0});
  EXPECT_EQ(plane(0).scaleX(), 1);
  pull({-20, -20}, 3);
  expectLead({0, 0});
}

TEST_F(ZoomAndHint, ADragStopsAtTheEdgesAndEndsWhereverThePointerIsReleased) {
  open(HoType::IMAGES);
  toggleZoom();
  pull({-10, 5}, 2);
  expectLead({-270, -232});

  for (const rt::Point away : {rt::Point{500, 560}, rt::Point{-30, 200}}) {
    app.press(BARE);
    app.release(away);
    app.move({100, 100});
    app.wait(0.1);
    expectLead({-270, -232});
  }
  // 50 steps of 30 come to 1500 pixels, more than either edge is away. Ten more steps to the left
  // must then change nothing.
  pull({-30, -30}, 50);
  pull({-5, 0}, 10);
  expectLead({-1024, -768});
  pull({30, 30}, 50);
  EXPECT_NEAR(plane(2).x(), 0, 30 / 1.7);
  EXPECT_NEAR(plane(2).y(), 0, 30 / 1.7);
}

TEST_F(ZoomAndHint, TheViewSlidesToTheQuarterThatHoldsTheFirstOpenItem) {
  open(HoType::IMAGES);
  toggleZoom();
  const struct {
    rt::Point item;
    rt::Point lead;
  } cases[] = {{{800, 400}, {-1024, -768}}, {{600, 200}, {-512, 0}}, {{100, 400}, {0, -768}}};
  for (const auto& [item, lead] : cases) {
    clickable().at(0)->setPosition(item);
    scene->slideToItem();
    app.wait(0.45);
    EXPECT_EQ(plane(2).position(), lead);
    // A slide moves plane 0 by 0.2 of the lead on both axes, (-204.8, -153.6) for (-1024, -768),
    // whereas expectLead() asks for half of the vertical lead.
    EXPECT_EQ(plane(0).position(), lead * 0.2);
  }
}

TEST_F(ZoomAndHint, APinchKeepsTheSceneWithinItsScalesAndThePlayArea) {
  open(HoType::IMAGES);
  scene->view().followGestures();
  rt::GestureEvent pinch(rt::GestureEvent::ZOOM, rt::GestureEvent::Phase::End);
  rt::GestureEvent pan(rt::GestureEvent::PAN, rt::GestureEvent::Phase::End);
  pinch.scaleX = pinch.scaleY = 5;
  pan.offset = {-300, 900};
  scene->dispatch(pinch);
  scene->dispatch(pan);
  // The requested scale of 5 stops at 2, and the pan keeps its -300 while the 900 is held at -84.
  EXPECT_EQ(scene->scaleX(), 2);
  EXPECT_EQ(scene->position(), (rt::Point{-300, -84}));
  pinch.scaleX = pinch.scaleY = 0.1;
  scene->dispatch(pinch);
  EXPECT_EQ(scene->matrix(), rt::Matrix());
}

TEST_F(ZoomAndHint, TheNoteOnDraggingShowsOnceInARun) {
  open(HoType::IMAGES);
  for (const bool shows : {true, false}) {
    scene->showMsgBox();
    EXPECT_EQ(app.shows({.text = "After zooming in"}), shows);
    app.tap(BARE);
  }
}

TEST_F(ZoomAndHint, AZoomOnlyItemIsFoundOnlyZoomedInAndItsHintZoomsOutAndShowsTheMagnifier) {
  open(HoType::IMAGES, twelveItems(R"(hide="true")"));
  const auto item = clickable().front();
  tapItem(*item);
  EXPECT_FALSE(item->taken());

  toggleZoom({2, 2});
  tapHint();
  EXPECT_TRUE(item->isHide());
  app.wait(0.6);
  expectLead({0, 0});
  const auto magnifier = app.find({.art = "zoom_lupa"});
  ASSERT_TRUE(magnifier);
  EXPECT_EQ(magnifier->scaleX(), 2);
  EXPECT_EQ(&app.hit(item->children().front()->stageBounds().center()), item.get());
  app.wait(0.25);
  EXPECT_FALSE(app.shows({.art = "zoom_lupa"}));

  // Zooms in at the side of the scene where the item lies, so that it stays in view for the tap.
  toggleZoom({item->x() > 500 ? 1020.0 : 2.0, 2});
  tapItem(*item);
  EXPECT_TRUE(item->taken());
}

TEST_F(ZoomAndHint, AHintGlowsAndFadesBesideOtherMotionsAndNothingOfItOutlastsAFind) {
  rt::Tween::setDefaultOverwrite(rt::Overwrite::Preexisting);
  open(HoType::IMAGES);
  const auto item = clickable().front();
  scene->tween(item, 2).alpha(0.5);
  tapHint();
  app.wait(0.8);
  EXPECT_FALSE(app.shows({.art = "zoom_lupa"}));
  EXPECT_EQ(item->colorTransform(), rt::ColorTransform::tint(0xFF9933, 0.6));
  EXPECT_THAT(app.findAll({.art = "blik"}), testing::SizeIs(20));
  app.wait(3.1);
  // The alpha tween began before the hint and must reach its end, whatever the overwrite mode set
  // above does to older tweens.
  EXPECT_EQ(item->alpha(), 0.5);
  EXPECT_TRUE(item->filters().empty() && item->colorTransform().isIdentity());
  EXPECT_FALSE(app.shows({.className = "Ball"}));

  item->showHint(true);
  app.wait(0.4);
  tapItem(*item);
  app.wait(0.1);
  EXPECT_TRUE(item->taken() && item->filters().empty());
  app.wait(3);
  EXPECT_FALSE(app.shows({.art = "blik"}) || app.shows({.art = "zoom_lupa"}));
}

TEST_F(ZoomAndHint, TheRingOfAMirroredItemLiesRoundItsPicture) {
  open(HoType::IMAGES,
       R"(<asset type="it" name="bell_item_5" pX="500" pY="300" sX="-1" sY="-1" alpha="1"/>)");
  const auto item = clickable().front();
  tapHint();
  app.wait(0.05);
  const auto sparkle = app.find({.art = "blik"});
  const double radius = std::max(item->width(), item->height());
  // The sparkle is one radius to the right of the ring's centre, so taking the radius off gives
  // the centre. With scales of -1 the picture extends left of its origin at x 500, and the centre
  // has to lie there too.
  EXPECT_TRUE(item->bounds().contains(sparkle->position() - rt::Point{radius, 0}));
  EXPECT_LT(sparkle->x() - radius, 500);
}

TEST_F(ZoomAndHint, TheHintButtonRechargesOnlyWhileThereArePearls) {
  open(HoType::IMAGES);
  app.wait(0.2);
  EXPECT_EQ(dialFrame(), 23);
  tapHint();
  app.wait(10);
  EXPECT_FALSE(hintWorks());
  EXPECT_EQ(dialFrame(), 104);
  EXPECT_EQ(label("pearls"), "0");

  for (int held = 1; held <= 3; ++held) {
    gainPearl();
    EXPECT_THAT(app.findAll({.art = "pearl"}), testing::SizeIs(held - 1));
  }
  app.wait(2.9);
  EXPECT_FALSE(hintWorks());
  app.wait(0.2);
  tapHint();
  EXPECT_EQ(label("pearls"), "2");
  // Three pearls less one leave two, enough for another recharge, which ends between 3.3 and 3.5 s
  // after the tap.
  app.wait(3.3);
  EXPECT_FALSE(hintWorks());
  app.wait(0.2);
  EXPECT_TRUE(hintWorks());
  EXPECT_EQ(dialFrame(), 23);
  // The box of the pearl count reaches over this part of the button.
  EXPECT_EQ(app.hit({930, 545}).name(), "hint_btn");
}

} // namespace
} // namespace game
