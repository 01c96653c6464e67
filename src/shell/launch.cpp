#include "shell/launch.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/platform/extension.hpp"
#include "shell/device/wrapper_tools.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

namespace shell {

void installDesktopExtensions() {
  if (rt::Extension::find(WrapperTools::EXTENSION_ID))
    return;
  rt::Extension::install(
      std::string(WrapperTools::EXTENSION_ID), [](const std::string& name, const rt::List& arguments) {
        // Calls by other names do nothing and get an empty value back.
        if (name == "logDebug" || name == "logError")
          rt::platformLog(rt::argument(arguments, 0).toText() + ": " + rt::argument(arguments, 1).toText());
        return rt::Value();
      });
}

void launch() {
  rt::mainStage().addChild(rt::ref(&QVGameWrapper::instance()));
}

} // namespace shell
