/*
 * Runs a command when an existing display object is clicked, and stops that click from going
 * further.
 */
#include "shell/console/stage_button_adapter.hpp"

namespace shell {

StageButtonAdapter::StageButtonAdapter(rt::Borrowed<rt::DisplayObject> button, rt::Ref<ICommand> command) {
  // The adapter then stays empty, and dispose leaves the button on the display.
  if (button->hasListener(rt::PointerEvent::CLICK))
    return;
  _button = button.get();
  _binding =
      button->listen(*button, rt::PointerEvent::CLICK, [command = std::move(command)](rt::Event& click) {
        command->execute();
        click.preventDefault();
        click.stopImmediatePropagation();
      });
}

void StageButtonAdapter::dispose() {
  _binding.cancel();
  if (const auto button = std::exchange(_button, nullptr))
    button->removeFromParent();
}

} // namespace shell
