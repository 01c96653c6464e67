/*
 * Checks how stage buttons run their commands and what the utility window shows. The button tests
 * need only a bare TestApp, while the console tests launch the whole shell and reach the window
 * through the application. There they read the text, press its button, or render it and count
 * pixels.
 */
#include "runtime/display/pointer.hpp"
#include "runtime/display/shape.hpp"
#include "runtime/platform/application.hpp"
#include "runtime/render/cairo_renderer.hpp"
#include "shell/console/simple_button.hpp"
#include "shell/console/stage_button_adapter.hpp"
#include "shell/hosted_game.hpp"

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;

TEST(StageButton, IsBoundOnceAndKeepsTheClickToItself) {
  test::TestApp app;
  std::vector<std::string> ran;
  const auto note = [&](const std::string& what) { ran.push_back(what); };
  const auto button = app.stage().add<rt::Sprite>();
  button->add<rt::Shape>(rt::Rect{0, 0, 50, 50}, 0);
  StageButtonAdapter first(button, rt::make<InlineCommand>("a", note, "first"));
  StageButtonAdapter second(button, rt::make<InlineCommand>("b", note, "second"));
  button->listen(button, rt::PointerEvent::CLICK, [&] { note("later listener"); });
  button->listen(app.stage(), rt::PointerEvent::CLICK, [&] { note("parent"); });

  // Disposing the second adapter must leave the first one's binding working: two taps then give
  // "first" twice. Neither the later listener nor the one placed through the stage hears the
  // click.
  second.dispose();
  app.tap(*button);
  app.tap(*button);
  EXPECT_THAT(ran, ElementsAre("first", "first"));
  first.dispose();
  EXPECT_EQ(button->parent(), nullptr);
}

TEST(ButtonRow, KeepsItsPadding) {
  test::TestApp app;
  const auto left = rt::make<SimpleButton>(rt::make<InlineCommand>("Left", [] {}));
  const auto right = rt::make<SimpleButton>(rt::make<InlineCommand>("Right", [] {}));
  ButtonLayout row({10, 20, 1, 1}, 4);
  row.addButton(left);
  row.addButton(right);
  row.layout();
  // The 4 serves as margin and as gap: 10 + 4 and 20 + 4 place the left button, and the right one
  // starts 4 beyond its edge.
  EXPECT_EQ(left->position(), (rt::Point{14, 24}));
  EXPECT_EQ(right->position(), (rt::Point{14 + left->width() + 4, 24}));
}

TEST(TestConsole, ShowsTheLogAndSimulatesTheBackKey) {
  test::HostedGame app({.utilityWindows = true});
  app.launch();
  app.puppet()->call("handleBackButton");
  // Empties the log of start-up events, so that the check after the click sees just what the click
  // caused.
  app.heard();
  rt::Stage& window = *rt::application().utilityWindows().at(0).stage;
  const rt::Point button = app.find({.text = "Simulate Back Button"}, &window)->stageBounds().center();
  app.run([&] {
    window.pointer().press(button);
    window.pointer().release(button);
  });
  EXPECT_THAT(app.heard(), ElementsAre("qvUserPressedBackButton"));
  EXPECT_TRUE(app.find({.text = "[Sandbox Start]\nLoad game...\n"}, &window));
  EXPECT_TRUE(app.find({.text = "\nSimulating Device Back Button."}, &window));
}

TEST(TestConsole, ShowsOnlyErrorsInRedEvenAtTheEndOfALongLog) {
  test::HostedGame app({.utilityWindows = true});
  app.launch();
  // Counts pure red only. The mask drops the top byte, so 0xFFFF0000 counts, while a shade blended
  // at a glyph's edge does not.
  const auto redPixels = [] {
    rt::CairoRenderer renderer;
    renderer.render(*rt::application().utilityWindows().at(0).stage);
    const rt::Surface& pixels = renderer.pixels();
    int count = 0;
    for (int y = 0; y < pixels.height(); ++y)
      for (int x = 0; x < pixels.width(); ++x)
        count += (pixels.row(y)[x] & 0xFFFFFF) == 0xFF0000;
    return count;
  };
  app.call("reportGameState", {"playing"});
  EXPECT_EQ(redPixels(), 0);
  for (int call = 0; call < 1000; ++call)
    app.call("reportGameState", {"level_select"});
  app.puppet()->call("throwSoon");
  app.step();
  // The error is expected here and has to be taken out, as HostedGame's destructor fails the test
  // on leftover errors.
  app.takeOutbox();
  EXPECT_GT(redPixels(), 0) << "a long log shows its latest lines";
}

TEST(TestConsole, IsTheDesktopsAlone) {
  test::HostedGame app({.settings = {{"ctx", "amazon"}}, .utilityWindows = true});
  app.launch();
  EXPECT_THAT(rt::application().utilityWindows(), testing::IsEmpty());
}

} // namespace

} // namespace shell
