#include "play/player.hpp"
#include "runtime/core/xml.hpp"
#include "runtime/io/disk.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/render/cairo_renderer.hpp"
#include "support/patched_package.hpp"
#include "support/pixels.hpp"
#include "support/virtual_screen.hpp"

#include <fmt/core.h>

#include <csignal>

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
  /// With a package, the program is a copy of itself installed beside that package.
  explicit RealWindow(const std::filesystem::path& package = {}) : twin({.packageDir = package}) {
    twin.plantSavedGame(
        Mode::Casual, {.points = {{.number = 3}, {.number = 4, .miniGame = SavedMission::MiniGame::Puzzle}}});
    std::filesystem::copy(twin.dataDir(), folder.path(), std::filesystem::copy_options::recursive);
    const auto built = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brinmoor");
    std::vector<std::string> command{built, "--renderer", GetParam(), "--data-dir", folder.path()};
    if (!package.empty()) {
      const auto installed = installation.path() / "bin/brinmoor";
      std::filesystem::create_directories(installation.path() / "share");
      std::filesystem::create_directory(installed.parent_path());
      std::filesystem::copy_file(built, installed);
      std::filesystem::create_directory_symlink(package, installation.path() / "share/brinmoor");
      command.front() = installed;
      const auto libraries = built.parent_path().parent_path() / "lib";
      // A program that should have ended, and plays on, is stopped.
      command.insert(command.begin(), {"timeout", "120", "env", "LD_LIBRARY_PATH=" + libraries.string()});
    }
    program.emplace(screen.here(command), log);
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

  /// From the menu to the map of the planted casual game, in a window of that size.
  void openTheMap(rt::Size size = FRAME.size()) {
    resize(size);
    click({.text = "PLAY"});
    // The splash takes the clicks until it has faded altogether, which the eye cannot tell.
    awaitButton({.name = "CasualMode"}, [this] { screen.act("click 1"); });
    click({.name = "CasualMode"});
    awaitLikeness("the map", FRAME, 0.995);
  }

  TempDir installation;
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
    openTheMap(size);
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

TEST_P(RealWindow, AClosedTerminalEndsTheRunByTheQuitPathWhichWritesTheSaveThatFailed) {
  const auto store = folder.path() / "stores/Brinmoor0.json";
  const rt::Value planted = rt::Value::fromJson(rt::readFile(store))["saveData"];
  openTheMap();
  // A folder in the file's place keeps the save from being written, on both, so that both tell of it.
  for (const auto& file : {store, twin.dataDir() / "stores/Brinmoor0.json"}) {
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
  }
  click({.name = "onMenu"});
  awaitButton({.text = "OK"});
  std::filesystem::remove(store);

  EXPECT_EQ(program->terminate(SIGHUP), 0) << rt::readFile(log);
  ASSERT_TRUE(std::filesystem::is_regular_file(store));
  EXPECT_EQ(rt::Value::fromJson(rt::readFile(store))["saveData"]["sceneInfo"], planted["sceneInfo"]);
}

INSTANTIATE_TEST_SUITE_P(Canvases, RealWindow, testing::Values("cpu", "gpu"),
                         [](const auto& test) { return test.param; });

constexpr int STACKED_SCENE = 3;
/// In the scene's own coordinates, clear of its clam.
constexpr rt::Point STACK{520, 300};

/// The built package, but for a scene whose twelve things to find are all zoom-only and lie on its front
/// plane one over the other, with no fish to pass over them: whichever three the draw puts in the slots,
/// the topmost of those is the one that a double-click on the middle of the stack reaches.
class StackedPackage {
protected:
  StackedPackage() {
    const std::string life = PatchedPackage::original("layouts/scenes/life.xml");
    const auto begins = life.find(fmt::format("<scene number=\"{}\"", STACKED_SCENE));
    package.replace("layouts/scenes/life.xml",
                    life.substr(0, begins) +
                        fmt::format("<scene number=\"{}\" made=\"none\"/>", STACKED_SCENE) +
                        life.substr(life.find("</scene>", begins) + std::string_view("</scene>").size()));
  }

  /// Needs the library, and so a running application; before the scene is opened.
  void stackItems() {
    for (const int list : {1, 2}) {
      const auto file = fmt::format("layouts/scenes/scene_{}_list_{}.xml", STACKED_SCENE, list);
      // An element a line.
      std::string layout;
      int items = 0;
      for (const std::string& line : rt::split(PatchedPackage::original(file), "\n")) {
        if (!rt::contains(line, R"(type="it")")) {
          layout += line + "\n";
          continue;
        }
        if (++items > 12)
          continue;
        const rt::Xml asset = rt::Xml::parse(line);
        const auto picture = rt::library().picture(asset.attribute("name"));
        layout += fmt::format(
            R"(<asset type="it" name="{}" item_name="{}" active="0" hide="true" planLayer="2" pX="{:.0f}" pY="{:.0f}" sX="1" sY="1" alpha="1" rot="0"/>)"
            "\n",
            asset.attribute("name"), asset.attribute("item_name"), STACK.x - picture->width() / 2,
            STACK.y - picture->height() / 2);
      }
      package.replace(file, layout);
    }
  }

  PatchedPackage package;
};

class RealWindowOfStackedItems : protected StackedPackage, public RealWindow {
protected:
  RealWindowOfStackedItems() : RealWindow(package.path()) { stackItems(); }
};

TEST_P(RealWindowOfStackedItems, ADoubleClickOnAZoomOnlyItemZooms) {
  openTheMap();
  click({.name = "ho_3"});
  awaitLikeness("the scene", FRAME, 0.9);

  const rt::Point stack = STACK + rt::Point{0, -84};
  rt::CairoRenderer zoomedOut;
  zoomedOut.render(twin.stage());
  const rt::Point at = twin.stage().viewMatrix().apply(stack);
  screen.act(fmt::format("mousemove {:.0f} {:.0f} click --repeat 2 --delay 100 1", at.x, at.y));
  twin.doubleTap(stack);
  twin.wait(SETTLING_SECONDS);
  awaitLikeness("the zoomed scene", FRAME, 0.9);
  // Which the twin shows only if it zoomed too.
  const rt::Surface shown = screen.capture(zoomedOut.pixels().width(), zoomedOut.pixels().height());
  EXPECT_GT(differingPixels(shown, zoomedOut.pixels(), TOLERANCE), shown.rect().area() / 2);
  EXPECT_EQ(program->terminate(), 0);
}

INSTANTIATE_TEST_SUITE_P(Canvases, RealWindowOfStackedItems, testing::Values("cpu", "gpu"),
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

/// The built package without the face of a label of the hidden-object panel, which nothing before a scene
/// shows.
class PackageWithoutASceneFace {
protected:
  PackageWithoutASceneFace() { package.replace("fonts/texgyrepagella-bold.otf", std::nullopt); }

  PatchedPackage package;
};

class RealWindowWithoutASceneFace : protected PackageWithoutASceneFace, public RealWindow {
protected:
  RealWindowWithoutASceneFace() : RealWindow(package.path()) {}
};

TEST_P(RealWindowWithoutASceneFace, EndsTheGameWithOneLineNamingTheFaceOnceASceneNeedsIt) {
  openTheMap();
  // Only the window's program opens the scene, since the twin would end with it.
  const rt::Point at = twin.stage().viewMatrix().apply(awaitButton({.name = "ho_3"}));
  screen.act(fmt::format("mousemove {:.0f} {:.0f} click 1", at.x, at.y));

  EXPECT_EQ(program->wait(), EXIT_FAILURE);
  std::vector<std::string> said = rt::split(rt::readFile(log), "\n");
  std::erase_if(said,
                [](const std::string& line) { return line.empty() || line.starts_with("QVGameWrapper: "); });
  EXPECT_THAT(said,
              testing::ElementsAre(testing::MatchesRegex(
                  "brinmoor: The face file [^ ]*/texgyrepagella-bold.otf is missing from the package\\.")));
}

INSTANTIATE_TEST_SUITE_P(Canvases, RealWindowWithoutASceneFace, testing::Values("cpu", "gpu"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace test
