#pragma once

#include "runtime/display/display_object.hpp"
#include "shell/console/command.hpp"

namespace shell {

/// Binds a command to an object of a loaded movie, unless that listens for clicks already. The binding
/// belongs to the button, so the adapter need only be kept in order to `dispose` of it.
class StageButtonAdapter final {
public:
  StageButtonAdapter(rt::Borrowed<rt::DisplayObject> button, rt::Ref<ICommand> command);

  /// Ends the binding and takes the button off the display.
  void dispose();

private:
  rt::Weak<rt::DisplayObject> _button;
  rt::Task _binding;
};

} // namespace shell
