#pragma once

#include "runtime/core/value.hpp"

namespace rt {

/// Where everything that leaves the application ends up. The desktop gives one, a test another.
class RT_API Outside {
public:
  virtual ~Outside() = default;

  /// A line of debug output.
  virtual void trace(const std::string& line) = 0;
  /// A line for the platform's log.
  virtual void log(const std::string& line) = 0;
  /// An uncaught error, or art or a face that is missing.
  virtual void error(const std::string& text) = 0;
  virtual void openLink(const std::string& address) = 0;

  virtual void soundStarted(const std::string& /*libraryName*/) {}
  virtual void extensionCalled(const std::string& /*id*/, const std::string& /*name*/,
                               const List& /*arguments*/) {}
};

} // namespace rt
