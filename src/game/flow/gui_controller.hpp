#pragma once

#include "game/flow/base_controller.hpp"
#include "game/flow/constants.hpp"

namespace game {

/// The controller behind the main menu, the credits and the choice of a mode.
class GuiController final : public BaseController {
public:
  enum class Opening { Plain, WithSplash };

  explicit GuiController(Opening opening = Opening::Plain);

  void startMenu();
  void startSplash();
  void startCredits();

  /// Enters the story with the saved game of the current difficulty.
  void onPlayClickStory();
  /// Asks whether the match mode starts anew or goes on.
  void onPlayClickMatchThree();
  /// Asks for the arcade mode's training, whose controller this game lacks.
  void onPlayClickArcade();

private:
  void btnClick(const CustomEvents& event) override;
  void chooseDifficulty(DifficultLevel difficulty);
  void startMode(bool anew);
};

} // namespace game
