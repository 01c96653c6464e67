#pragma once

#include "game/flow/base_controller.hpp"
#include "game/flow/constants.hpp"

namespace game {

/// The controller behind the main menu, the credits and the choice of a mode.
class GuiController final : public BaseController {
public:
  explicit GuiController(bool showInputEmail = true, bool showSplash = false);

  /// `showMail` allows the newsletter's sign-up over the menu, in a build that offers it.
  void startMenu(bool showMail = true);
  void startSplash();
  void startCredits();
  /// For a build with an intro: opens the choice of a mode when that has played to its end.
  void awaitIntro();

  /// Enters the story with the saved game of the current difficulty.
  void onPlayClickStory() override;
  /// Asks whether the match mode starts anew or goes on.
  void onPlayClickMatchThree() override;
  /// Asks for the arcade mode's training, whose controller this game lacks.
  void onPlayClickArcade() override;

private:
  void btnClick(const CustomEvents& event) override;
  void startModeChoice();
  void chooseDifficulty(DifficultLevel difficulty);
  void startMode(bool anew);
};

} // namespace game
