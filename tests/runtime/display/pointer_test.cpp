#include "runtime/display/pointer.hpp"
#include "runtime/display/shape.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace {

using rt::PointerEvent;
using testing::ElementsAre;

constexpr rt::Rect FRAME{0, 0, 1024, 600};

class PointerTest : public testing::Test {
protected:
  static rt::Ref<rt::Sprite> box(rt::Sprite& parent, std::string_view name, rt::Rect area,
                                 bool takesInput = true) {
    auto sprite = parent.add<rt::Sprite>();
    sprite->setName(name);
    sprite->setMouseEnabled(takesInput);
    sprite->add<rt::Shape>(area, 0, 0);
    return sprite;
  }

  void record(rt::DisplayObject& object, std::initializer_list<std::string_view> types) {
    for (const auto type : types)
      object.listen(object, type, [this](rt::Event& event) { events.push_back(event.type()); });
  }

  std::string reached(double x, double y) const { return app.hit({x, y}).name(); }

  test::TestApp app;
  std::vector<std::string> events;
};

TEST_F(PointerTest, ABackgroundBlocksOnlyWhenItsContainerTakesInput) {
  const auto scene = box(app.stage(), "scene", {});
  const auto back = box(*scene, "back", FRAME, false);
  box(*back, "item", {100, 100, 50, 50});
  const auto front = box(*scene, "front", FRAME, false);
  box(*front, "idle item", {90, 90, 50, 50}, false);
  EXPECT_EQ(reached(110, 110), "item");
  EXPECT_EQ(reached(300, 300), "scene");

  scene->setMouseChildren(false);
  EXPECT_EQ(reached(110, 110), "scene");

  const auto popup = box(app.stage(), "popup", FRAME.inflated(100, 100));
  EXPECT_EQ(reached(110, 110), "popup");
  EXPECT_EQ(&app.hit({-10, 110}), &app.stage());
  popup->setVisible(false);
  EXPECT_EQ(reached(110, 110), "scene");
}

TEST_F(PointerTest, FollowsTransformsMasksAndScrollRectangles) {
  const auto strip = box(app.stage(), "strip", {0, 0, 400, 20});
  strip->setPosition(500, 100);
  strip->setScale(-1, 1);
  strip->setRotation(-90);
  EXPECT_EQ(reached(510, 490), "strip");
  EXPECT_EQ(reached(490, 490), "");

  strip->setScrollRect(rt::Rect{350, 0, 100, 20});
  EXPECT_EQ(reached(510, 140), "strip");
  EXPECT_EQ(reached(510, 160), "");
  EXPECT_EQ(reached(510, 90), "");

  strip->setMask(app.stage().add<rt::Shape>(rt::Rect{0, 0, 1024, 120}, 0));
  EXPECT_EQ(reached(510, 110), "strip");
  EXPECT_EQ(reached(510, 140), "");
}

TEST_F(PointerTest, AClickNeedsOneTargetAndADoubleClickMustBeAskedFor) {
  const auto button = box(app.stage(), "button", {0, 0, 50, 50});
  record(app.stage(), {PointerEvent::CLICK, PointerEvent::DOUBLE_CLICK});
  app.press({10, 10});
  app.release({100, 10});
  EXPECT_THAT(events, testing::IsEmpty());

  app.doubleTap({10, 10});
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("click", "click"));
  button->setDoubleClickEnabled(true);
  app.doubleTap({10, 10});
  app.tap({10, 10});
  EXPECT_THAT(events, ElementsAre("click", "doubleClick", "click"));
}

TEST_F(PointerTest, RollEventsIgnoreMovesBetweenDescendants) {
  const auto outer = box(app.stage(), "outer", {0, 0, 100, 100});
  box(*outer, "inner", {0, 0, 50, 50});
  record(*outer, {PointerEvent::ROLL_OVER, PointerEvent::ROLL_OUT, PointerEvent::OUT});
  for (const double x : {10, 20, 70, 200})
    app.move({x, 10});
  EXPECT_THAT(events, ElementsAre("rollOver", "mouseOut", "mouseOut", "rollOut"));
}

TEST_F(PointerTest, StageEventsComeOnceEvenWhenHandlersRearrangeTheTree) {
  const auto parent = rt::make<rt::Sprite>();
  const auto child = rt::make<rt::Sprite>();
  record(*child, {rt::Event::ADDED_TO_STAGE, rt::Event::REMOVED_FROM_STAGE});
  parent->listen(parent, rt::Event::ADDED_TO_STAGE, [&] { parent->addChild(child); });
  child->listen(child, rt::Event::REMOVED_FROM_STAGE, [&] { child->destroy(); });
  app.stage().addChild(parent);
  app.stage().addChild(parent);
  parent->removeFromParent();
  EXPECT_THAT(events, ElementsAre("addedToStage", "removedFromStage"));
  EXPECT_THROW(parent->addChild(parent), rt::Error);
}

TEST(Stage, MapsItsFrameIntoTheWindow) {
  test::TestApp app;
  rt::Stage& stage = app.stage();
  int resizes = 0;
  stage.listen(stage, rt::Event::RESIZE, [&] { ++resizes; });
  stage.setWindowSize({512, 600});
  const std::pair<rt::ScaleMode, rt::Rect> cases[] = {{rt::ScaleMode::ShowAll, {0, 150, 512, 300}},
                                                      {rt::ScaleMode::ExactFit, {0, 0, 512, 600}},
                                                      {rt::ScaleMode::NoBorder, {-256, 0, 1024, 600}}};
  for (const auto& [mode, shown] : cases) {
    stage.setScaleMode(mode);
    EXPECT_EQ(stage.viewMatrix().apply(FRAME), shown);
  }
  EXPECT_EQ(resizes, 0);
  stage.setScaleMode(rt::ScaleMode::NoScale);
  EXPECT_EQ(stage.stageWidth(), 512);
  EXPECT_EQ(resizes, 1);
}

} // namespace
