/*
 * Checks that the time a new player spends on tutorials costs nothing, by running each test with
 * readings of 1, 20 and 60 seconds. After the last tutorial is tapped away, the memory cards and
 * the scene's clock must behave as if they had started at that moment.
 */
#include "play/player.hpp"

namespace test {
namespace {

using List = SavedMission::List;
using MiniGame = SavedMission::MiniGame;

/// How long a new player may read each tutorial before tapping it away.
class FirstPlay : public testing::TestWithParam<double> {};

// Test names may not contain a dot, so 20.0 becomes "20s". The cast drops the fraction: 1.0 and
// 1.5 would clash.
std::string readingTime(const testing::TestParamInfo<double>& reading) {
  return std::to_string(static_cast<int>(reading.param)) + "s";
}

INSTANTIATE_TEST_SUITE_P(, FirstPlay, testing::Values(1.0, 20.0, 60.0), readingTime);

// A card is face up when no awers art is found in it. An empty list is ruled out first, since
// none_of would be true for it.
bool allFaceUp(const Player& player) {
  const auto cards = player.findAll({.className = "MemoryCard"});
  return !cards.empty() && std::ranges::none_of(cards, [&](const auto& card) {
    return player.find({.art = "awers"}, card.get()) != nullptr;
  });
}

TEST_P(FirstPlay, TheMemoryCardsShowTheirFacesOnceTheTutorialHasGone) {
  constexpr int POINT = 4;
  // Dealt and turned up by then, and still up at the second mark, as after a deal that nothing covers.
  constexpr double ALL_UP_SECONDS = 2.5;
  constexpr double STILL_UP_SECONDS = 9;
  Player player;
  player.plantSavedGame(Mode::Normal, {.points = {{.number = POINT, .miniGame = MiniGame::Memory}}});
  player.reachMap(Mode::Normal);
  player.openPoint(POINT);
  player.await({.art = "tutorial_bg"}, 1);
  player.wait(GetParam());
  player.tapOn({.art = "tutorial_bg"});
  ASSERT_FALSE(player.shows({.art = "tutorial_bg"}));

  player.wait(ALL_UP_SECONDS);
  EXPECT_TRUE(allFaceUp(player));
  const auto turned = [&] { return !allFaceUp(player); };
  // No card may turn back during the 6.5 s up to the second mark, but one must within the 5 s
  // after it, that is, 9 to 14 s after the tutorial has gone.
  EXPECT_FALSE(player.waitUntil(turned, STILL_UP_SECONDS - ALL_UP_SECONDS));
  EXPECT_TRUE(player.waitUntil(turned, 5));
}

TEST_P(FirstPlay, TheFirstSceneKeepsItsWholeTimeUnderItsTutorials) {
  constexpr int POINT = 2;
  constexpr const char* MISSION_ONE_TIME = "04:00";
  Player player;
  player.plantSavedGame(Mode::Normal, {.mission = 0,
                                       .target = 7,
                                       .points = {{.number = POINT, .list = List::Images},
                                                  {.number = POINT + 1, .miniGame = MiniGame::Puzzle}}});
  player.reachMap(Mode::Normal);
  player.openPoint(POINT);
  // The order is part of the test: each tutorial must come within a second of the one before it
  // being tapped away.
  for (const char* tutorial : {"HoTutorial", "HintTutorial", "ZoomTutorial"}) {
    player.await({.className = tutorial}, 1);
    player.wait(GetParam());
    player.tapOn({.art = "tutorial_bg"});
  }
  ASSERT_FALSE(player.shows({.art = "tutorial_bg"}));

  // Just past the first tick, which writes the full time before any is taken off. Time lost under
  // the tutorials would show as less than 04:00.
  player.wait(1.05);
  EXPECT_TRUE(player.shows({.text = MISSION_ONE_TIME})) << "one second after the last tutorial";
}

} // namespace
} // namespace test
