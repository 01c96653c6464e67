#pragma once

#include "runtime/display/sprite.hpp"

namespace game {

class ControllerManager;

/// The root of the game's display: every screen, scene and popup is its child. Once on the stage it
/// greets the host, and it starts the game when the host is ready.
class Main final : public rt::Sprite {
public:
  enum class Edition { Hosted, Portal };

  explicit Main(Edition edition = Edition::Hosted);
  /// Throws when there is no root.
  static Main& instance();

  void onApiReady();
  /// Builds the controller manager, which shows the main menu under the splash.
  void saveStartGame();

private:
  rt::Ref<ControllerManager> _controllerManager;
};

} // namespace game
