#pragma once

#include "shell/device/native_context.hpp"

namespace shell {

/// Calls into the operating system through its extension. Without it, or when it fails, nothing happens.
class AndroidOS final {
public:
  static constexpr std::string_view EXTENSION_ID = "com.quenvale.android";

  /// Opens a link with the application that is registered for its scheme.
  static void launchViewIntent(std::string_view url) { CONTEXT.tryCall("launchViewIntent", {url}); }
  static void logDebug(std::string_view text) { CONTEXT.tryCall("logDebug", {text}); }
  static void logError(std::string_view text) { CONTEXT.tryCall("logError", {text}); }
  static void makeToast(std::string_view text) { CONTEXT.tryCall("makeToast", {text}); }

private:
  static constexpr NativeContext CONTEXT{EXTENSION_ID};
};

} // namespace shell
