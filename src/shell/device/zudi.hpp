#pragma once

#include "shell/device/native_context.hpp"

namespace shell {

/// The device's identity as the distributor's extension gives it: "unknown" without the extension, and the
/// empty text when it fails.
class ZUDI final {
public:
  static constexpr std::string_view EXTENSION_ID = "com.zbq.zudi";

  static std::string getZUDI() { return CONTEXT.text("getZUDI", "unknown", ""); }
  static std::string getPackageName() { return CONTEXT.text("getPackageName", "unknown", ""); }
  static void logcat(const rt::List& values) { CONTEXT.tryCall("log", values); }

private:
  static constexpr NativeContext CONTEXT{EXTENSION_ID};
};

} // namespace shell
