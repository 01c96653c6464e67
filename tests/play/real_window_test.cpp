#include "play/player.hpp"
#include "runtime/io/disk.hpp"
#include "runtime/render/cairo_renderer.hpp"
#include "support/pixels.hpp"
#include "support/virtual_screen.hpp"

#include <fmt/core.h>

namespace test {
namespace {

constexpr rt::Rect FRAME{0, 0, 1024, 600};
/// A graphics card rounds differently.
constexpr int TOLERANCE = 8;
/// Longer than any screen takes to slide or fade in.
constexpr double SETTLING_SECONDS = 1.5;

/// Plays the real program in a window. A twin in the harness gets the same taps, and tells where the buttons
/// lie and what must show before each is pressed.
class RealWindow : public testing::TestWithParam<std::string> {
protected:
  RealWindow() {
    twin.plantSavedGame(
        Mode::Casual, {.points = {{.number = 3}, {.number = 4, .miniGame = SavedMission::MiniGame::Puzzle}}});
    std::filesystem::copy(twin.dataDir(), folder.path(), std::filesystem::copy_options::recursive);
    const auto brinmoor = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brinmoor");
    program.emplace(screen.here({brinmoor, "--renderer", GetParam(), "--data-dir", folder.path()}), log);
    twin.passSplash();
  }

  void resize(rt::Size size) {
    screen.act(fmt::format(
        "search --sync --onlyvisible --name ^Brinmoor$ windowmove 0 0 windowfocus windowsize {} {}",
        size.width, size.height));
    twin.stage().setWindowSize(size);
  }

  /// Waits until at least that share of an area of the stage looks in the window as it does on the twin.
  void awaitLikeness(const std::string& what, const rt::Rect& area, double share,
                     const std::function<void()>& meanwhile = {}) {
    renderer.render(twin.stage());
    const rt::Surface& expected = renderer.pixels();
    const auto pixels = rt::PixelRect::nearest(twin.stage().viewMatrix().apply(area));
    double alike = 0;
    const auto isAlike = [&] {
      if (meanwhile)
        meanwhile();
      const rt::Surface shown = screen.capture(expected.width(), expected.height());
      alike = 1 - differingPixels(shown, expected, TOLERANCE, pixels) / static_cast<double>(pixels.area());
      return alike >= share;
    };
    if (!eventually(isAlike))
      throw rt::Error(fmt::format("Only {:.3f} of {} is as expected. {}", alike, what, rt::readFile(log)));
  }

  rt::Point awaitButton(const Query& query, const std::function<void()>& meanwhile = {}) {
    const rt::Rect box = twin.await(query)->stageBounds();
    // Its corners let the moving scenery through.
    awaitLikeness(query.name + query.text, box.inflated(-box.width / 4, -box.height / 4), 0.95, meanwhile);
    return box.center();
  }

  void click(const Query& query) {
    const rt::Point point = awaitButton(query);
    const rt::Point at = twin.stage().viewMatrix().apply(point);
    screen.act(fmt::format("mousemove {:.0f} {:.0f} click 1", at.x, at.y));
    twin.tap(point);
    twin.wait(SETTLING_SECONDS);
  }

  Player twin;
  rt::CairoRenderer renderer;
  TempDir folder;
  const std::filesystem::path log = folder.path() / "window.log";
  VirtualScreen screen{1920, 1080};
  std::optional<Process> program;
};

TEST_P(RealWindow, IsPlayedFromTheMenuIntoASceneAtEachSize) {
  for (const rt::Size size : {FRAME.size(), rt::Size{1920, 1080}, rt::Size{800, 800}}) {
    SCOPED_TRACE(fmt::format("{} x {}", size.width, size.height));
    resize(size);
    click({.text = "PLAY"});
    // The splash takes the clicks until it has faded altogether, which the eye cannot tell.
    awaitButton({.name = "CasualMode"}, [this] { screen.act("click 1"); });
    click({.name = "CasualMode"});
    awaitLikeness("the map", FRAME, 0.995);
    click({.name = "ho_3"});
    // The items and the fish are a matter of chance.
    awaitLikeness("the scene", FRAME, 0.7);
    click({.name = "onPause"});
    click({.name = "onLevelMenu"});
    click({.name = "onMenu"});
  }
  EXPECT_EQ(program->terminate(), 0);
  EXPECT_THAT(rt::readFile(log), testing::Not(testing::HasSubstr("error")));
}

INSTANTIATE_TEST_SUITE_P(Canvases, RealWindow, testing::Values("cpu", "gpu"),
                         [](const auto& test) { return test.param; });

TEST(LargestWindow, StartsAndShowsTheGame) {
  const TempDir folder;
  std::string descriptor = rt::readFile(rt::Environment::findPackage() / "descriptors/player.xml");
  descriptor = rt::replaceAll(descriptor, "<width>1024</width>", "<width>8192</width>");
  descriptor = rt::replaceAll(descriptor, "<height>600</height>", "<height>8192</height>");
  rt::writeFileAtomically(folder.path() / "large.xml", descriptor);
  const auto log = folder.path() / "window.log";
  const VirtualScreen screen{1280, 1024};
  Process program(screen.here({std::filesystem::read_symlink("/proc/self/exe").replace_filename("brinmoor"),
                               "--descriptor", folder.path() / "large.xml", "--data-dir", folder.path()}),
                  log);
  // The window's size is the stage's, and the game's frame lies in its top-left corner.
  screen.act("search --sync --onlyvisible --name ^Brinmoor$ windowmove 0 0");
  const auto colorsShown = [&] {
    const rt::Surface shown = screen.capture(1280, 1024);
    std::set<rt::Pixel> colors;
    for (int y = 0; y < shown.height(); y += 4)
      colors.insert(shown.row(y), shown.row(y) + shown.width());
    return colors.size();
  };
  EXPECT_TRUE(eventually([&] { return colorsShown() > 100; })) << rt::readFile(log);
  EXPECT_EQ(program.terminate(), 0) << rt::readFile(log);
}

} // namespace
} // namespace test
