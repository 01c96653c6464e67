/*
 * Plays hidden-object scenes through the game's own screens and checks what they leave behind:
 * score, stars, tutorials, zoom and error reports. A saved game is planted first, so that the map
 * offers the wanted scene; the scene is then opened from the map and mostly played by a
 * HiddenObjectSolver, which works on the same Player as the test. A solver belongs to one showing
 * of a scene, so a replay needs a new one. The asset list can be told only before the first find,
 * while the clock's final value is read after the last. The double-click test also compares
 * rendered pictures, to tap where an item can be seen.
 */
#include "play/hidden_object_solver.hpp"
#include "play/player.hpp"
#include "runtime/core/xml.hpp"
#include "runtime/display/text_field.hpp"
#include "runtime/io/disk.hpp"
#include "runtime/io/file.hpp"
#include "runtime/render/cairo_renderer.hpp"
#include "support/pixels.hpp"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <set>

namespace test {
namespace {

using List = SavedMission::List;

constexpr std::array LIST_TYPES{List::Images,  List::Shapes,   List::Words,
                                List::Anagram, List::Negative, List::Memory};
// The clock's full time. It sets the longest wait for a scene to be lost, and it is part of the
// best possible score.
constexpr int MISSION_SECONDS = 120;

/// Starts the application on a saved mission that has the scene, and opens it.
void enterScene(Player& player, Mode mode, int scene, List list) {
  // The second point must differ from the scene's own: scene 7 gets point 8, and scene 10 wraps
  // round to point 1.
  player.plantSavedGame(mode,
                        {.points = {{.number = scene, .list = list},
                                    {.number = scene % 10 + 1, .miniGame = SavedMission::MiniGame::Puzzle}}});
  player.reachMap(mode);
  player.openPoint(scene);
}

/// Which of the scene's two asset lists is on the screen; 0 for neither.
int assetListShown(const Player& player, int scene) {
  for (const int list : {1, 2}) {
    const rt::File file(rt::Folder::Package, fmt::format("layouts/scenes/scene_{}_list_{}.xml", scene, list));
    const auto isInPlace = [&](const rt::Xml& asset) {
      const auto picture = player.find({.art = asset.attribute("name")});
      return asset.attribute("type") != "it" ||
             (picture && picture->parent()->position() == rt::Point{asset.number("pX"), asset.number("pY")});
    };
    // A list matches when each of its "it" assets has its picture on the screen, in a parent at
    // the listed position. Found items lose their picture, so this has to run before the first
    // find.
    if (std::ranges::all_of(rt::Xml::parse(file.read()).children("asset"), isInPlace))
      return list;
  }
  return 0;
}

int secondsOn(const rt::DisplayObject& clock) {
  // The text must be minutes, a colon and seconds. The first stoi stops at the colon, so "1:45"
  // gives 1 * 60 + 45 = 105.
  const std::string& text = dynamic_cast<const rt::TextField&>(clock).text();
  return std::stoi(text) * 60 + std::stoi(text.substr(text.find(':') + 1));
}

rt::Ref<rt::DisplayObject> clockText(const Player& player) {
  const auto counter = player.find({.className = "TimerTextField"});
  return counter ? player.find({.className = "Text"}, counter.get()) : nullptr;
}

struct Result {
  int stars;
  int zoomedFinds;
};

/// Plays the open scene to its end after some dawdling, and checks its score and stars.
Result playAndCheckResult(Player& player, Mode mode, int scene, List list, double dawdle) {
  const int items = list == List::Memory ? 6 : 12;
  // Only Normal mode has a clock. The reference is taken now and kept, because the last time is
  // read from it after the scene has left the screen.
  const auto clock = clockText(player);
  EXPECT_EQ(clock != nullptr, mode == Mode::Normal);

  HiddenObjectSolver solver(player, list);
  solver.begin();
  EXPECT_EQ(solver.itemsLeft(), items);
  player.wait(dawdle);
  solver.solve();

  // Memory scenes score a fixed 9 points an item, 54 in all; in the others each find scores what
  // its slot's countdown showed.
  const int points = list == List::Memory ? 9 * items : solver.countdownPoints();
  if (mode == Mode::Normal && list != List::Memory) {
    EXPECT_THAT(points, testing::AllOf(testing::Ge(3 * items), testing::Le(9 * items)));
  }
  const int score = points + (clock ? secondsOn(*clock) : 0);
  // The best score is full time plus 9 points an item: 120 + 108 = 228 for 12 items, so three
  // stars take 169 points and two take 103. For the 6 items of a Memory scene it is 174, and the
  // bounds are 129 and 79. Casual mode gives three stars whatever the score.
  const double share = score / (MISSION_SECONDS + 9.0 * items);
  const int stars = mode == Mode::Casual || share >= 0.74 ? 3 : share >= 0.45 ? 2 : 1;
  player.leaveSummary();
  EXPECT_EQ(player.savedGame(mode)["scoreStoryMode"], rt::Value(score));
  EXPECT_EQ(player.starsAt(scene), stars);
  return {stars, solver.zoomedFinds()};
}

class EveryScene : public testing::TestWithParam<int> {};

TEST_P(EveryScene, IsWonWithBothAssetListsAndEveryListTypeInBothModes) {
  const int scene = GetParam();
  for (const Mode mode : {Mode::Casual, Mode::Normal}) {
    std::set<int> assetLists;
    int zoomedFinds = 0;
    // Six games cover the list types. More follow, starting again at the first type, until both
    // asset lists have come up.
    for (std::size_t game = 0; game < LIST_TYPES.size() || assetLists.size() < 2; ++game) {
      ASSERT_LT(game, 30u) << "One of the asset lists never comes up.";
      const List list = LIST_TYPES[game % LIST_TYPES.size()];
      // Scenes are 100 apart and games stay below 30, so within a mode no two games share a seed:
      // scene 3, game 4 adds 304 to the mode's part.
      const std::uint64_t seed = 1000 * static_cast<int>(mode) + 100 * scene + game;
      SCOPED_TRACE(fmt::format("seed {}, list type {}", seed, static_cast<int>(list)));
      Player player({.seed = seed});
      enterScene(player, mode, scene, list);
      // A 0, for a scene that matches neither list, also goes into the set and makes the check
      // after the loop fail.
      assetLists.insert(assetListShown(player, scene));
      zoomedFinds += playAndCheckResult(player, mode, scene, list, 0).zoomedFinds;
    }
    EXPECT_THAT(assetLists, testing::ElementsAre(1, 2));
    // Each scene has zoom-only items, and the draws of these seeds bring some of them.
    EXPECT_GT(zoomedFinds, 0);
  }
}

// Range leaves out its end, so the scenes are 1 to 10.
INSTANTIATE_TEST_SUITE_P(HiddenObjectPlay, EveryScene, testing::Range(1, 11),
                         testing::PrintToStringParamName());

TEST(HiddenObjectPlay, DawdlingCostsStars) {
  const struct {
    List list;
    double dawdle;
    int stars;
  } cases[] = {{List::Memory, 0, 3}, {List::Memory, 45, 2}, {List::Memory, 100, 1},
               {List::Words, 0, 3},  {List::Words, 45, 2},  {List::Words, 100, 1}};
  // For Memory the 54 points are fixed, so the clock alone decides. After 45 seconds at most 75
  // are left, and playing takes some of them, so the score falls below the 129 for three stars.
  // After 100 seconds at most 54 + 20 = 74 is possible, short of the 79 for two.
  for (const auto& [list, dawdle, stars] : cases) {
    Player player;
    enterScene(player, Mode::Normal, 7, list);
    EXPECT_EQ(playAndCheckResult(player, Mode::Normal, 7, list, dawdle).stars, stars)
        << static_cast<int>(list) << ", " << dawdle;
  }
}

TEST(HiddenObjectPlay, ANewPlayerMeetsTheTutorialsUntilAStarIsWon) {
  Player player;
  player.plantSavedGame(Mode::Normal,
                        {.mission = 0,
                         .points = {{.number = 1},
                                    {.number = 2, .list = List::Words},
                                    {.number = 3, .miniGame = SavedMission::MiniGame::Puzzle}}});
  player.reachMap(Mode::Normal);
  player.openPoint(2);
  player.dismissTutorials();
  // Leaving without a star must not end the tutorials, even though they were tapped away here: the
  // next scene has to show all three again.
  player.abandonScene();
  player.openPoint(1);
  EXPECT_EQ(player.findAll({.art = "tutorial_bg"}).size(), 3u);
  HiddenObjectSolver(player, List::Images).solve();
  player.leaveSummary();
  player.openPoint(2);
  EXPECT_FALSE(player.shows({.art = "tutorial_bg"}));
}

TEST(HiddenObjectPlay, ASceneLostToTimeIsPlayedAgainFromTheStart) {
  Player player;
  enterScene(player, Mode::Normal, 4, List::Shapes);
  HiddenObjectSolver first(player, List::Shapes);
  first.findNext();
  // The lost round ends with one item found and the view zoomed. The replay below expects all 12
  // items to be left, so the find must not carry over.
  first.toggleZoom();
  player.tap(*player.await({.name = "onPlayAgainTime"}, MISSION_SECONDS + 3));
  playAndCheckResult(player, Mode::Normal, 4, List::Shapes, 0);
}

TEST(HiddenObjectPlay, AFrenzySceneAsksForEveryItemAtOnce) {
  Player player;
  enterScene(player, Mode::Casual, 8, List::Frenzy);
  HiddenObjectSolver solver(player, List::Frenzy);
  solver.begin();
  EXPECT_EQ(solver.itemsLeft(), std::ssize(player.findAll({.className = "HoItem"})));
  solver.solve();
  player.leaveSummary();
  EXPECT_EQ(player.starsAt(8), 3);
}

using Object = rt::Ref<rt::DisplayObject>;

/// The pictures of the scene's items that only a zoomed view can find, in both of its asset lists.
std::set<std::string> zoomOnlyPictures(int scene) {
  std::set<std::string> pictures;
  for (const int list : {1, 2}) {
    const rt::File file(rt::Folder::Package, fmt::format("layouts/scenes/scene_{}_list_{}.xml", scene, list));
    // Having the "hide" attribute is what counts here, not its value.
    for (const rt::Xml& asset : rt::Xml::parse(file.read()).children("asset"))
      if (asset.attribute("type") == "it" && asset.has("hide"))
        pictures.insert(asset.attribute("name"));
  }
  return pictures;
}

// Answers null once an item has been found, which the double-click test uses as the sign of a
// find. An item without a picture must not be passed to the functions below that use its bounds.
Object pictureOf(const rt::DisplayObject& item) {
  const auto& parts = item.asSprite()->children();
  return !parts.empty() && !parts.front()->art().empty() ? parts.front() : nullptr;
}

/// A point where the item itself shows, as the eye sees it: one that a tap reaches it at, and where the
/// picture would change if the item were not there. Things in front of it may cover the rest.
std::optional<rt::Point> visibleSpotOn(const Player& player, rt::DisplayObject& item) {
  // The stage is drawn twice, with and without the item. The item is made visible again before any
  // point is hit-tested, and the test goes on with the stage as it was.
  rt::CairoRenderer withItem;
  rt::CairoRenderer withoutItem;
  withItem.render(player.stage());
  item.setVisible(false);
  withoutItem.render(player.stage());
  item.setVisible(true);

  const rt::Matrix toPixels = player.stage().viewMatrix();
  // Only this area is searched, in steps of 2; the drags in the double-click test bring an item
  // towards its middle, (512, 245).
  const rt::Rect box = pictureOf(item)->stageBounds().intersected({0, 0, 1024, 490});
  std::optional<rt::Point> nearest;
  for (double y = box.y; y < box.bottom(); y += 2) {
    for (double x = box.x; x < box.right(); x += 2) {
      const rt::Point point{x, y};
      const rt::Point pixel = toPixels.apply(point);
      const auto shown = [&](const rt::CairoRenderer& renderer) {
        return renderer.pixels().row(static_cast<int>(pixel.y))[static_cast<int>(pixel.x)];
      };
      const auto fromMiddle = [&](rt::Point at) {
        return std::hypot(at.x - box.center().x, at.y - box.center().y);
      };
      // The pixel must change clearly and the tap must reach this very item. Of such points the
      // one nearest to the middle of the box wins, and with none the answer stays empty.
      if (colorDistance(shown(withItem), shown(withoutItem)) > 40 && &player.hit(point) == &item &&
          (!nearest || fromMiddle(point) < fromMiddle(*nearest)))
        nearest = point;
    }
  }
  return nearest;
}

rt::Point seenSpotOn(const Player& player, rt::DisplayObject& item) {
  const auto spot = visibleSpotOn(player, item);
  return spot ? *spot : throw rt::Error("Nothing of the item shows.");
}

/// The scale of the scene's front plane, which leads every zoom.
double zoomOf(const HiddenObjectSolver& solver) {
  double scale = 0;
  for (const Object& plane : solver.scene()->asSprite()->children())
    scale = std::max(scale, plane->scaleX());
  return scale;
}

TEST(HiddenObjectPlay, ADoubleClickOnAZoomOnlyItemZoomsAndOneOnAFindableItemFindsIt) {
  constexpr int SCENE = 6;
  Player player;
  const std::set<std::string> zoomOnly = zoomOnlyPictures(SCENE);
  enterScene(player, Mode::Casual, SCENE, List::Images);
  HiddenObjectSolver solver(player, List::Images);
  solver.begin();
  const auto isZoomOnly = [&](const Object& item) { return zoomOnly.contains(pictureOf(*item)->art()); };

  // A findable item counts a double-click as clicks on it: it is found, and the view stays as it is. Such
  // items are found until a zoom-only one waits in a slot.
  int plainFinds = 0;
  Object hidden;
  while (!hidden) {
    const std::vector<Object> wanted = solver.wanted();
    const auto zoomOnlyOne = std::ranges::find_if(wanted, isZoomOnly);
    const auto plainOne = std::ranges::find_if_not(wanted, isZoomOnly);
    // A zoom-only item is taken once a plain one has been found, or when no plain one is wanted.
    // If only zoom-only items come up from the start, the loop still ends, and the count after it
    // fails the test.
    if (zoomOnlyOne != wanted.end() && (plainFinds > 0 || plainOne == wanted.end())) {
      hidden = *zoomOnlyOne;
      break;
    }
    ASSERT_NE(plainOne, wanted.end());
    const Object plain = *plainOne;
    player.doubleTap(seenSpotOn(player, *plain));
    EXPECT_FALSE(pictureOf(*plain));
    player.wait(1.5);
    EXPECT_EQ(zoomOf(solver), 1);
    ++plainFinds;
  }
  EXPECT_GT(plainFinds, 0);

  player.doubleTap(seenSpotOn(player, *hidden));
  player.wait(0.55);
  EXPECT_EQ(zoomOf(solver), 2);
  // The first double-click only zoomed: the item still has its picture, so it has not been found.
  ASSERT_TRUE(pictureOf(*hidden));

  // Zoomed in, it can be found, so a double-click finds it and leaves the view as it is.
  auto spot = visibleSpotOn(player, *hidden);
  // Zoomed in, the item may lie outside the searched area or behind something. Each drag moves it
  // towards the middle by at most 200 each way, and the offset is measured anew each time: 588 to
  // go becomes 200, 200 and 188.
  for (int drags = 0; !spot && drags < 8; ++drags) {
    const rt::Point offset = rt::Point{512, 245} - pictureOf(*hidden)->stageBounds().center();
    solver.drag(
        {std::clamp(std::round(offset.x), -200.0, 200.0), std::clamp(std::round(offset.y), -200.0, 200.0)});
    spot = visibleSpotOn(player, *hidden);
  }
  ASSERT_TRUE(spot);
  player.doubleTap(*spot);
  EXPECT_FALSE(pictureOf(*hidden));
  player.wait(0.55);
  EXPECT_EQ(zoomOf(solver), 2);
  player.abandonScene();
}

/// The built package, but for a layout without its hint button, which the panel cannot do without.
class PackageWithoutHint {
public:
  PackageWithoutHint() {
    namespace fs = std::filesystem;
    const fs::path built = rt::Environment::findPackage();
    for (const auto& entry : fs::directory_iterator(built))
      if (entry.path().filename() != "layouts")
        fs::create_symlink(entry.path(), _folder.path() / entry.path().filename());
    // This folder is a real one, not a link, since a panel.xml written through a link would land
    // in the built package. Its other layouts are linked one by one.
    fs::create_directory(_folder.path() / "layouts");
    for (const auto& entry : fs::directory_iterator(built / "layouts"))
      if (entry.path().filename() != "panel.xml")
        fs::create_symlink(entry.path(), _folder.path() / "layouts" / entry.path().filename());
    const std::string panel = rt::readFile(built / "layouts/panel.xml");
    rt::writeFileAtomically(_folder.path() / "layouts/panel.xml",
                            rt::replaceAll(panel, R"(btnName="hint_btn")", R"(btnName="other_btn")"));
  }

  const std::filesystem::path& path() const { return _folder.path(); }

private:
  TempDir _folder;
};

TEST(HiddenObjectPlay, ASceneWithoutItsPanelReportsItTakesNoTapAndCanBeLeft) {
  // Declared before the player, so the folder outlives the application that reads from it.
  const PackageWithoutHint package;
  Player player({.packageDir = package.path()});
  enterScene(player, Mode::Normal, 5, List::Images);
  player.wait(1);
  EXPECT_THAT(player.takeOutbox().errors, testing::ElementsAre(testing::HasSubstr("hint_btn")));
  // Each item, and enough wrong taps to cost points.
  for (const auto& item : player.findAll({.className = "HoItem"}))
    player.tap(*item);
  for (int tap = 0; tap < 6; ++tap)
    player.tap({500, 100.0 + tap});
  player.wait(3);
  EXPECT_TRUE(player.shows({.className = "HoItem"}));
  // Going to the background and back, and then leaving, must work without the panel and report no
  // further error.
  player.deactivate();
  player.activate();
  player.tapButton("onLevelMenu");
  EXPECT_TRUE(player.waitFor({.className = "MapaQuest"}, 5));
  EXPECT_THAT(player.takeOutbox().errors, testing::IsEmpty());
}

} // namespace
} // namespace test
