#pragma once

#include "shell/console/command.hpp"
#include "shell/picker/multi_app_controller.hpp"

namespace shell {

/// Starts a game from the picker, which makes way for it.
class StartGameCommand final : public ICommand {
public:
  StartGameCommand(std::string gameURL, MultiAppController& controller)
      : _gameURL(std::move(gameURL)), _controller(&controller) {}

  std::string getLabel() const override { return "StartGameCommand: " + _gameURL; }

  void execute() override {
    _controller->loadGame(_gameURL);
    _controller->hidePicker();
  }

private:
  std::string _gameURL;
  rt::Weak<MultiAppController> _controller;
};

} // namespace shell
