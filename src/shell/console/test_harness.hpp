#pragma once

#include "runtime/display/text_field.hpp"
#include "shell/console/command.hpp"

namespace shell {

/// The desktop's test console: a window with the shell's log and a button for each command. Where the
/// platform has no such windows the log is collected all the same.
class TestHarness final : public rt::Object {
public:
  TestHarness();

  void createConsole(const std::vector<rt::Ref<ICommand>>& commands);
  /// Any level but 0 shows as an error.
  void log(const std::string& message, int level = 0);
  /// Has games believe that the package named in the field is installed, and empties the field.
  void addTestPackage(rt::TextField& txtPackageName);
  /// The window lasts as long as the application, so there is nothing to release.
  void dispose() const {}

private:
  rt::Ref<rt::TextField> _txtConsole;
};

} // namespace shell
