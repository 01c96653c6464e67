/*
 * Runs a module in a real window, as a child process on a virtual screen, and the same module in
 * the test harness, its twin. Both get the same input, and the screen must come to match what the
 * twin renders. The suite runs once for each canvas, "cpu" and "gpu", and the canvas also decides
 * how far the pixels may differ. The last test starts the program with no display to open and
 * checks its exit code and message.
 */
#include "runtime/io/disk.hpp"
#include "runtime/loading/module_loader.hpp"
#include "runtime/render/cairo_renderer.hpp"
#include "support/pixels.hpp"
#include "support/test_app.hpp"
#include "support/virtual_screen.hpp"

#include <gmock/gmock.h>

namespace {

const std::string SHOWCASE = TEST_MODULE_DIR "/showcase.so";

// The program is looked for beside the running test binary, whatever the working directory is.
std::string windowProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("module_window");
}

/// Does the same to a module in a real window and to one in the harness, and expects the same picture.
class Window : public testing::TestWithParam<std::string> {
protected:
  Window() {
    twin.run([&] { twin.stage().add<rt::ModuleLoader>()->loadBytes(rt::readFile(SHOWCASE)); });
    twin.wait(1);
  }

  void act(const std::string& words) { screen.act("search --sync --onlyvisible --name ^Module$ " + words); }

  // The twin gets a second of frames to settle before it is drawn once. The window runs on its own
  // clock, so it is shows() that waits for it to catch up.
  testing::AssertionResult showsWhatTheTwinDoes() {
    twin.wait(1);
    rt::CairoRenderer renderer;
    renderer.render(twin.stage());
    return shows(renderer.pixels());
  }

  /// Whether the top-left corner of the screen comes to show that picture.
  testing::AssertionResult shows(const rt::Surface& expected) {
    // A graphics card rounds differently, and may do so at a few edges by a whole pixel.
    const int tolerance = GetParam() == "gpu" ? 8 : 1;
    const int strays = GetParam() == "gpu" ? 50 : 0;
    int differing = 0;
    // Captures again until few enough pixels differ or the time is up. The count of the last try
    // stays in differing for the failure message.
    const bool matched = test::eventually([&] {
      differing =
          test::differingPixels(screen.capture(expected.width(), expected.height()), expected, tolerance);
      return differing <= strays;
    });
    return testing::AssertionResult(matched) << differing << " pixels differ. " << rt::readFile(log);
  }

  test::TestApp twin;
  test::VirtualScreen screen{1400, 900};
  const std::filesystem::path log = twin.dataDir() / "window.log";
  // Declared last because its arguments use the twin, the screen and the log. It is therefore also
  // the first to be destroyed, while the screen is still there.
  test::Process program{screen.here({windowProgram(), SHOWCASE, GetParam(), twin.dataDir()}), log};
};

TEST_P(Window, ShowsAModuleAndPassesOnWhatThePlayerDoes) {
  // Captures start at the screen's top-left corner, so the window has to sit there. This also
  // makes window and screen coordinates the same.
  act("windowmove 0 0 windowfocus");
  ASSERT_TRUE(showsWhatTheTwinDoes()) << "at the start";

  act("mousemove 500 450 click 1");
  twin.tap({500, 450});
  ASSERT_TRUE(showsWhatTheTwinDoes()) << "after a click";

  act("windowsize 1280 900");
  twin.stage().setWindowSize({1280, 900});
  ASSERT_TRUE(showsWhatTheTwinDoes()) << "in a larger window";

  // In this window the module is 1.25 times as large, with 75 pixels free above it. The screen's
  // (750, 640) is thus the twin's (750 / 1.25, (640 - 75) / 1.25) = (600, 452), and (640, 750)
  // below is (512, 540).
  act("mousemove 750 640 click --repeat 2 --delay 1 1");
  twin.doubleTap({600, 452});
  ASSERT_TRUE(showsWhatTheTwinDoes()) << "after a double click there";

  // The x is typed and deleted again, so "sea" is left, which the twin types directly. Key 13 is
  // Return.
  screen.act("mousemove 640 750 click 1 key s e a x BackSpace Return");
  twin.tap({512, 540});
  twin.type("sea");
  twin.stage().pressKey(13);
  ASSERT_TRUE(showsWhatTheTwinDoes()) << "after typing";

  screen.act("key Escape");
  twin.back();
  ASSERT_TRUE(showsWhatTheTwinDoes()) << "after the back key has made the module shrink the window";

  EXPECT_EQ(program.terminate(), 0);
  EXPECT_THAT(rt::readFile(log), testing::Not(testing::HasSubstr("error")));
  EXPECT_THAT(twin.outbox().errors, testing::IsEmpty());
}

TEST_P(Window, StretchesThePictureOfAWindowWiderThanAPictureCanBe) {
  act("windowmove 0 0 windowsize 16400 450");
  twin.stage().setWindowSize({16400, 450});
  twin.wait(1);
  // The largest picture in the window's proportions, which the window shows stretched.
  const rt::PixelRect drawn = rt::Surface::largestLike(16400, 450);
  // The width is held at 16,384, and the height of 450 x 16384 / 16400 = 449.56 is cut to 449.
  ASSERT_EQ(drawn, (rt::PixelRect{0, 0, 16384, 449}));
  rt::CairoRenderer renderer;
  renderer.render(twin.stage(), drawn.width(), drawn.height());
  rt::Surface expected(1400, 450);
  // The screen shows only the first 1,400 columns of the window. Each of its pixels takes the
  // drawn one that it falls on, rounded down: column 1399 takes 1397, and row 449 takes 448.
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      expected.row(y)[x] = renderer.pixels().row(y * drawn.height() / 450)[x * drawn.width() / 16400];
  EXPECT_TRUE(shows(expected));
  EXPECT_EQ(program.terminate(), 0);
  EXPECT_THAT(rt::readFile(log), testing::Not(testing::HasSubstr("error")));
}

INSTANTIATE_TEST_SUITE_P(Canvases, Window, testing::Values("cpu", "gpu"),
                         [](const auto& test) { return test.param; });

TEST(Desktop, SaysInOneLineThatThereIsNoDisplay) {
  const test::TempDir folder;
  for (const char* display : {"DISPLAY=", "DISPLAY=nonsense"}) {
    // The other variables are removed so that only DISPLAY can lead to a screen, and it is empty
    // in one round and names none in the other.
    test::Process program({"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", display,
                           "LSAN_OPTIONS=detect_leaks=0", windowProgram(), SHOWCASE, "cpu", folder.path()},
                          folder.path() / "log");
    EXPECT_EQ(program.wait(), 1);
    // The pattern has to match the whole log, so any second line fails the test.
    EXPECT_THAT(rt::readFile(folder.path() / "log"), testing::MatchesRegex("There is no display[^\n]*\n"));
  }
}

} // namespace
