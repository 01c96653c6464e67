#pragma once

#include "runtime/loading/module_loader.hpp"
#include "shell/device/stored_module.hpp"

namespace shell {

/// A module loader that fetches the module's file itself. A failed fetch raises IO_ERROR like a failed start.
/// A stored copy is marked while it is on trial, and the mark goes when the copy has played a while or when
/// it is destroyed while it runs, which the quit path does: only a process that dies leaves it.
class LocalLoader final : public rt::ModuleLoader {
public:
  /// The address is that of a packaged or a stored file. A module is native code, so it is never taken
  /// straight from the web.
  void load(const std::string& address, Statics statics);
  /// The game has shown its first screen: a stored copy that goes on playing for a while is sound.
  void onShown();
  void destroy() override;

private:
  void starting() override;
  void fail(const std::string& reason);

  std::optional<StoredModule> _stored;
  /// Of the stored copy's bytes.
  std::string _digest;
};

} // namespace shell
