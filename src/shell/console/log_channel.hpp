#pragma once

#include "runtime/core/runtime.hpp"

namespace shell {

/// The log of the game host or of an app controller: the runtime's debug output and, where there is one, the
/// test console.
struct LogChannel {
  /// Any level but 0 marks an error.
  static constexpr int ERROR = 2;

  void operator()(const std::string& message, int level = 0) const {
    rt::trace(message);
    if (console)
      console(message, level);
  }

  std::function<void(const std::string& message, int level)> console;
};

} // namespace shell
