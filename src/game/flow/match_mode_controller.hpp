#pragma once

#include "game/flow/base_controller.hpp"

namespace game {

/// What a level of the match mode asks for.
struct MatchLevel {
  static constexpr MatchLevel of(int level) {
    return {.gems = (level + 1) * 5, .seconds = level / 3 * 25 + 60};
  }

  /// Of each colour.
  int gems;
  int seconds;
};

/// The controller of the match mode, an endless series of match-three levels outside the story.
class MatchModeController final : public BaseController {
public:
  MatchModeController();

private:
  void btnClick(const CustomEvents& event) override;
  /// Starts the saved level.
  void startHoScene() override;
  void onSceneFinished() override;
};

} // namespace game
