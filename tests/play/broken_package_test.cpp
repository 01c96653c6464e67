/*
 * Plays from a package with one thing damaged, to pin how far each kind of damage reaches. A
 * missing small asset is reported while the scene goes on, a scene that cannot be read leads back
 * to the map, and a missing font ends the run. PatchedPackage holds the changes, which must be
 * made before the Player is built on its path.
 */
#include "play/player.hpp"
#include "runtime/core/value.hpp"
#include "support/patched_package.hpp"

#include <fmt/core.h>

namespace test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int SCENE = 3;
constexpr int PUZZLE = 7;

void enterMap(Player& player) {
  player.plantSavedGame(
      Mode::Normal,
      {.points = {{.number = SCENE}, {.number = PUZZLE, .miniGame = SavedMission::MiniGame::Puzzle}}});
  player.reachMap(Mode::Normal);
}

TEST(BrokenPackage, WithoutItsBubblesTheClamIsStillMade) {
  PatchedPackage package;
  // Starts from the real index and takes out one entry, so that nothing else differs from the full
  // package.
  rt::Record index = rt::Value::fromJson(PatchedPackage::original("library/index.json")).record();
  index.erase("bomble");
  package.replace("library/index.json", rt::Value(index).toJson());
  Player player({.packageDir = package.path()});
  enterMap(player);
  player.openPoint(SCENE);
  player.await({.className = "HoItem"}, 1);
  player.dismissTutorials();

  EXPECT_TRUE(player.waitFor({.className = "Pearl"}, 5));
  // Each also holds for an empty list, so Not(IsEmpty()) is what demands that an error was
  // reported at all.
  EXPECT_THAT(player.takeOutbox().errors, AllOf(Not(IsEmpty()), Each(HasSubstr("bomble"))));
  player.abandonScene();
}

TEST(BrokenPackage, ASceneThatCannotBeBuiltLeadsBackToAMapThatStillWorks) {
  PatchedPackage package;
  // Both lists break off inside a tag, so the scene fails to parse whichever of the two is picked.
  for (const int list : {1, 2})
    package.replace(fmt::format("layouts/scenes/scene_{}_list_{}.xml", SCENE, list), "<data><asset");
  Player player({.packageDir = package.path()});
  enterMap(player);

  // The second visit shows that the first failure left nothing behind that blocks the point. Each
  // visit must report exactly one error, which relies on takeOutbox clearing what it returns.
  for (int visit = 0; visit < 2; ++visit) {
    player.tapButton(fmt::format("ho_{}", SCENE));
    EXPECT_TRUE(player.waitFor({.className = "MapaQuest"}, 1)) << visit;
    EXPECT_FALSE(player.shows({.className = "HoItem"}));
    EXPECT_THAT(player.takeOutbox().errors, ElementsAre(HasSubstr("cannot be opened"))) << visit;
  }
  // The map must do more than show itself: another point can still be opened, won and rewarded
  // with stars.
  player.openPoint(PUZZLE);
  player.winMiniGame();
  player.leaveSummary();
  EXPECT_GE(player.starsAt(PUZZLE), 1);
}

TEST(BrokenPackage, AFaceThatOnlyASceneNeedsEndsTheRunWhenTheSceneIsBuilt) {
  PatchedPackage package;
  package.replace("fonts/texgyrepagella-bold.otf", std::nullopt);
  Player player({.packageDir = package.path()});
  enterMap(player);
  // The map was reached without the font, so the missing file comes to light no sooner than the
  // scene that needs it.
  EXPECT_THAT([&] { player.openPoint(SCENE); },
              testing::ThrowsMessage<rt::FatalError>(
                  AllOf(HasSubstr("texgyrepagella-bold.otf"), HasSubstr("missing from the package"))));
}

} // namespace
} // namespace test
