#pragma once

#include "runtime/loading/module_loader.hpp"

namespace shell {

/// A module loader that fetches the module's file itself. A failed fetch raises IO_ERROR like a failed start.
class LocalLoader final : public rt::ModuleLoader {
public:
  /// The address is that of a packaged or a stored file. A module is native code, so it is never taken
  /// straight from the web.
  void load(const std::string& address, Statics statics);

private:
  void fail(const std::string& reason);
};

} // namespace shell
