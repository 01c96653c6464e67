/*
 * Plays the campaign from mission to mission in two modes, restarting the application now and then
 * to check that earned stars survive. The test body steps through the missions, `winMission` picks
 * scenes until the next mission opens, and `winPoint` plays one scene. Each new `Player` gets the
 * same `_device` directory, which carries progress across a restart.
 */
#include "play/hidden_object_solver.hpp"
#include "play/player.hpp"
#include "support/chance.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace test {
namespace {

constexpr int MISSIONS_WITH_DIALOGUE = 16;
constexpr int MISSIONS = MISSIONS_WITH_DIALOGUE + 2;
constexpr int MOST_SCENES_PER_MISSION = 10;
constexpr int SCENES_PER_SITTING = 23;

// Points count from 1 and `sceneInfo` from 0, so point 3 is read at index 2. The kind of scene
// comes from the saved game, so the mission must be saved first.
void winPoint(Player& player, Mode mode, int point) {
  const bool isMiniGame = player.savedGame(mode)["sceneInfo"][point - 1]["gameType"].toInt() >= 0;
  player.openPoint(point);
  if (isMiniGame)
    player.winMiniGame();
  else
    HiddenObjectSolver(player, player.listAt(mode, point)).solve();
  player.leaveSummary();
}

class Story : public testing::TestWithParam<Mode> {
protected:
  /// Closes the application as a window is closed, without a word to the game, and comes back to the map.
  void restart() {
    _player.reset();
    _player.emplace(test::Setup{.seed = _chance.below(1'000'000), .dataDir = _device.path()});
    _player->reachMap(GetParam());
  }

  std::map<int, int> stars() const {
    std::map<int, int> byPoint;
    for (const int point : _player->mapPoints())
      byPoint[point] = _player->starsAt(point);
    return byPoint;
  }

  void winMission() {
    // A new mission is not on the disk, where `winPoint` looks, until something saves it.
    _player->tapButton("onMenu");
    _player->reachMap(GetParam());
    std::map<int, int> tries;
    for (const int point : _player->mapPoints())
      tries[point] = 0;
    for (int scenes = 0; _player->find({.name = "onNextMission"})->alpha() == 0; ++scenes) {
      ASSERT_LT(scenes, MOST_SCENES_PER_MISSION);
      // Tries count along with stars, so a point that yields none is not picked for ever: two
      // stars untried weigh 2, no stars after one try weigh 1, and the latter is played.
      const auto promise = [&](const auto& entry) { return entry.second + _player->starsAt(entry.first); };
      auto& [point, count] = *std::ranges::min_element(tries, {}, promise);
      ++count;
      winPoint(*_player, GetParam(), point);
      // The count runs on across missions, so restarts follow scenes 23, 46 and so on.
      if (++_scenesWon % SCENES_PER_SITTING == 0) {
        const auto earned = stars();
        restart();
        ASSERT_EQ(stars(), earned);
      }
    }
  }

  Chance _chance{firstSeed()};
  int _scenesWon = 0;
  TempDir _device;
  std::optional<Player> _player;
};

TEST_P(Story, IsPlayedFromTheFirstMissionToBeyondTheLastDialogue) {
  fmt::print("SOAK_SEED={}\n", firstSeed());
  restart();
  for (int mission = 1; mission <= MISSIONS; ++mission) {
    SCOPED_TRACE(mission);
    ASSERT_TRUE(_player->shows({.text = fmt::format("Mission: {}", mission)}));
    ASSERT_NO_FATAL_FAILURE(winMission());
    _player->tapButton("onNextMission");
    // Dialogue is expected after missions 1 to 15 and not after 16, 17 or 18.
    EXPECT_EQ(_player->shows({.className = "BaseCutScene"}), mission < MISSIONS_WITH_DIALOGUE);
    _player->dismissDialogue();
    _player->wait(1.1);
    ASSERT_THAT(_player->takeOutbox().errors, testing::IsEmpty());
  }
  // Mission 19 was opened but not saved, so the restart falls back to 18.
  restart();
  EXPECT_TRUE(_player->shows({.text = fmt::format("Mission: {}", MISSIONS)}))
      << "the last one that was saved";
}

INSTANTIATE_TEST_SUITE_P(, Story, testing::Values(Mode::Casual, Mode::Normal),
                         [](const auto& mode) { return mode.param == Mode::Casual ? "Casual" : "Normal"; });

} // namespace
} // namespace test
