#pragma once

#include "runtime/loading/module.hpp"
#include "shell/host/app_controller.hpp"

namespace shell {

/// Runs the one packaged game, and ends the application with it.
class SingleAppController final : public AppController {
public:
  using AppController::AppController;

  void start() override { loadGame(std::string(GameWrapper::GAME_URL).append(rt::Module::EXTENSION)); }

private:
  void onGameQuit() override {
    quitGame();
    quitApp();
  }
};

} // namespace shell
