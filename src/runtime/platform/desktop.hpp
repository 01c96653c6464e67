#pragma once

#include "runtime/core/environment.hpp"

#include <functional>

namespace rt {

enum class RendererChoice { Auto, Gpu, Cpu };

struct DesktopOptions {
  /// The seed and the language are filled in from the system.
  Environment environment;
  RendererChoice renderer = RendererChoice::Auto;
  std::string title;
  /// The library picture for the window's icon.
  std::string icon;
  /// Handed to the application as its first invocation.
  std::vector<std::string> arguments;
};

/// Opens the window and the audio device, calls `start` inside a new runtime, and runs frames until the
/// application exits. Throws, saying why in one line, when there is no display.
RT_API void runOnDesktop(DesktopOptions options, const std::function<void()>& start);

} // namespace rt
