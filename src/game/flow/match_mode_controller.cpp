/*
 * Plays one match-three level after another, with the saved count as the link between rounds:
 * goals and time are worked out from it at each start, and finishing a level raises it.
 */
#include "game/flow/match_mode_controller.hpp"

#include "game/flow/game_manager.hpp"
#include "game/match_three/match_three_data_manager.hpp"
#include "game/match_three/scenes.hpp"
#include "game/screens/popups.hpp"

namespace game {

MatchModeController::MatchModeController() {
  auto& data = MatchThreeDataManager::instance();
  // Listening comes before loading, so the event cannot be missed.
  listenOnce(data, CustomEvents::INITED, &MatchModeController::startHoScene);
  data.loadSceneJson(MatchThreeDataManager::GEM_LEVELS);
}

void MatchModeController::btnClick(const CustomEvents& event) {
  const std::string name = event.buttonName();
  if (name == "onPlay" || name == "onPlayAgainTime")
    startHoScene();
}

void MatchModeController::startHoScene() {
  closeScene();
  BaseController::startHoScene();
  // A count of 4 asks for 25 gems of each colour in 4 / 3 * 25 + 60 = 85 seconds, as the division
  // drops the remainder.
  const MatchLevel level = MatchLevel::of(gameInfo().matchThreeCount);
  std::vector<Goal> goals;
  for (const char* kind : {"red", "green", "yellow", "blue", "purple"})
    goals.push_back({.count = level.gems, .kind = kind});
  showScene(rt::make<MatchModeScene>(std::move(goals), TimeRow{.limit = level.seconds}));
}

void MatchModeController::onSceneFinished() {
  closeScenePopups();
  BaseController::onSceneFinished();
  // Raised before the save, so that the stored count already names the next level.
  ++gameInfo().matchThreeCount;
  GameManager::instance().save();
  showPopup<MatchModeScreen>(/*timer=*/true);
}

} // namespace game
