#include "game/flow/match_mode_controller.hpp"

#include "game/flow/game_manager.hpp"
#include "game/screens/popups.hpp"

namespace game {

MatchModeController::MatchModeController() {
  // TODO(mini-games): listenOnce(the data manager, INITED, &MatchModeController::startHoScene), then have it
  // load "Json/Scenes.txt".
}

void MatchModeController::btnClick(const CustomEvents& event) {
  const std::string name = event.buttonName();
  if (name == "onPlay" || name == "onPlayAgainTime")
    startHoScene();
}

void MatchModeController::startHoScene() {
  closeScene();
  BaseController::startHoScene();
  // TODO(mini-games): showScene(a MatchModeScene for MatchLevel::of(gameInfo().matchThreeCount)), its goals
  // being red, green, yellow, blue and purple.
}

void MatchModeController::onSceneFinished() {
  closeScenePopups();
  BaseController::onSceneFinished();
  ++gameInfo().matchThreeCount;
  GameManager::instance().save();
  showPopup<MatchModeScreen>();
}

} // namespace game
