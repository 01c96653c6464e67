#pragma once

#include "game/flow/game_info.hpp"

namespace game {

/// What a mission's number decides.
struct MissionRules {
  static MissionRules of(int mission);

  /// The range from which the normal difficulty draws its star target.
  int lowestTarget;
  int highestTarget;
  /// The time limit of each scene.
  int seconds;
};

/// Draws the record's current mission: its star target, and five points of which one is a mini-game.
void drawMission(GameInfo& record, DifficultLevel difficulty);

} // namespace game
