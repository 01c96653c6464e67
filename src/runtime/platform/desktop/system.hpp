#pragma once

#include "runtime/core/environment.hpp"
#include "runtime/core/outside.hpp"

namespace rt {

/// The connection to the display. Throws, saying why in one line, when there is none.
class Display {
public:
  explicit Display(const std::string& applicationName);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
};

/// Logs and errors go to standard error, debug output too if BRINMOOR_TRACE is set, and links to the
/// system's browser.
class DesktopOutside final : public Outside {
public:
  void trace(const std::string& line) override;
  void log(const std::string& line) override;
  void error(const std::string& text) override;
  void openLink(const std::string& address) override;
};

/// Fills in the seed and the language.
Environment withSystemValues(Environment environment);

} // namespace rt
