#pragma once

#include "game/flow/base_controller.hpp"
#include "game/flow/constants.hpp"

namespace game {

/// The controller behind the main menu, the credits and the choice of a mode.
class GuiController final : public BaseController {
public:
  enum class Opening { Plain, WithSplash };

  explicit GuiController(Opening opening = Opening::Plain);

private:
  void btnClick(const CustomEvents& event) override;
  void startMenu();
  void startSplash();
  void onPlayClickStory(DifficultLevel difficulty);
  void onPlayClickMatchThree();
  void startMode(bool anew);
};

} // namespace game
