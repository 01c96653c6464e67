#pragma once

#include "game/match_three/match_three_data_manager.hpp"
#include "game/match_three/scenes.hpp"
#include "game/mini_game_fixture.hpp"

namespace game {

/// A match-three board whose gems a test lays out.
class BoardTest : public MiniGameTest {
protected:
  static constexpr double SWAP_SECONDS = 0.4;
  static constexpr double FALL_SECONDS = 0.55;

  BoardTest() {
    MatchThreeDataManager::instance().loadSceneJson("Json/Scenes.txt");
    app.wait(1);
  }

  void play(std::vector<Goal> goals = {{999, 0, "red"}}, DifficultLevel difficulty = DifficultLevel::CASUAL,
            TimeRow time = {90, 80, 70}) {
    open<StoryModeScene>(difficulty, std::move(goals), time);
    ASSERT_TRUE(app.waitFor({.className = "Grid"}));
  }

  Grid& grid() const { return dynamic_cast<Grid&>(*app.find({.className = "Grid"})); }
  Gem& gem(Cell cell) const { return *grid().placeAt(cell)->gem(); }
  rt::Point centre(Cell cell) const { return grid().placeAt(cell)->localToStage({}); }

  /// R, G and Y are red, green and yellow gems. All other cells make a chequer of blue and purple.
  void lay(const std::vector<std::string>& rows) {
    const std::map<char, std::string> kinds{{'R', "red"}, {'G', "green"}, {'Y', "yellow"}};
    for (int row = 0; row < Constants::ROW_COUNT; ++row) {
      for (int col = 0; col < Constants::COL_COUNT; ++col) {
        const char letter = row < std::ssize(rows) && col < std::ssize(rows[row]) ? rows[row][col] : '.';
        const char* filler = (row + col) % 2 ? "blue" : "purple";
        const auto& gems = MatchThreeDataManager::instance().gemsGraphics();
        gem({row, col}).setKind(gems.at(kinds.contains(letter) ? kinds.at(letter) : filler));
      }
    }
  }

  /// Swipes, and waits for the first clearing step or the turning back.
  void swap(Cell from, Cell to) {
    test::swipe(app, centre(from), centre(to));
    app.wait(SWAP_SECONDS);
  }
};

} // namespace game
