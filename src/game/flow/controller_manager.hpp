#pragma once

#include "game/flow/controller.hpp"
#include "game/flow/custom_events.hpp"

namespace game {

/// Holds the current controller, the menu's at first, and replaces it on `CHANGE_CONTROLLER`.
class ControllerManager final : public rt::EventDispatcher {
public:
  static constexpr std::string_view MENU = "GuiController";
  static constexpr std::string_view STORY = "StoryModeController";
  static constexpr std::string_view MATCH_MODE = "MatchModeController";

  /// Throws before the game has started.
  static ControllerManager& instance();
  /// Posts `CHANGE_CONTROLLER` with a controller's class name.
  static void changeTo(std::string_view className);

  /// Null while a controller is being built.
  IController* currentController() const { return _currentController.get(); }

private:
  void setUp() override;
  void onChangeController(const CustomEvents& event);

  rt::Ref<IController> _currentController;
};

} // namespace game
