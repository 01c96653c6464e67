/*
 * Drives a touch adapter by hand against a stage holding one 500 by 500 pad and compares what the
 * pad's listeners hear. Pointer events go into one ordered list by type name, and zooms join it as
 * "x" and their scale, while pan offsets are summed apart. One test varies the time and distance
 * between taps, the other uses two fingers with gesture mode off and then on.
 */
#include "runtime/display/shape.hpp"
#include "runtime/platform/application.hpp"
#include "runtime/platform/desktop/touch.hpp"
#include "support/test_app.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using rt::GestureEvent;
using rt::PointerEvent;
using testing::ElementsAre;

class Fingers : public testing::Test {
protected:
  Fingers() {
    const auto pad = app.stage().add<rt::Shape>(rt::Rect{0, 0, 500, 500}, 0);
    pad->setMouseEnabled(true);
    pad->setDoubleClickEnabled(true);
    for (const auto type :
         {PointerEvent::DOWN, PointerEvent::UP, PointerEvent::CLICK, PointerEvent::DOUBLE_CLICK})
      pad->listen(pad, type, [this](const rt::Event& event) { heard.push_back(event.type()); });
    pad->listen(pad, GestureEvent::ZOOM,
                [this](const GestureEvent& event) { heard.push_back(fmt::format("x{}", event.scaleX)); });
    pad->listen(pad, GestureEvent::PAN,
                [this](const GestureEvent& event) { panned = panned + event.offset; });
  }

  std::string tap(rt::Point point) {
    touch.press(1, point);
    touch.release(1, point);
    return heard.back();
  }

  test::TestApp app;
  rt::Touch touch{app.stage()};
  std::vector<std::string> heard;
  rt::Point panned;
};

TEST_F(Fingers, TwoTapsAreADoubleClickOnlyWhenQuickAndClose) {
  EXPECT_EQ(tap({100, 100}), PointerEvent::CLICK);
  EXPECT_EQ(tap({105, 100}), PointerEvent::DOUBLE_CLICK);
  // As quick and close as the tap before, yet a plain click: a double click uses up both of its
  // taps.
  EXPECT_EQ(tap({105, 100}), PointerEvent::CLICK);
  EXPECT_EQ(tap({300, 100}), PointerEvent::CLICK);
  app.wait(1);
  EXPECT_EQ(tap({300, 100}), PointerEvent::CLICK);
}

TEST_F(Fingers, ASecondOneCountsOnlyInGestureModeWhereItPinchesWithoutAClick) {
  const auto pinch = [this] {
    heard.clear();
    touch.press(1, {100, 100});
    touch.press(2, {200, 100});
    touch.move(2, {300, 100});
    touch.release(2, {300, 100});
    touch.release(1, {100, 100});
  };
  pinch();
  EXPECT_THAT(heard, ElementsAre("mouseDown", "mouseUp", "click"));

  rt::application().setGestureMode(true);
  pinch();
  // The fingers go from 100 to 200 apart, which is the "x2".
  EXPECT_THAT(heard, ElementsAre("mouseDown", "mouseUp", "x1", "x2", "x1"));
  // The point midway between the fingers moves from x 150 to x 200.
  EXPECT_EQ(panned, (rt::Point{50, 0}));
}

} // namespace
