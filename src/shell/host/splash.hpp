#pragma once

#include "runtime/loading/loader.hpp"

namespace shell {

/// The shell's splash, centred on a plain background. It raises COMPLETE when it has been held for its time,
/// or as soon as it turns out that it cannot be loaded.
class Splash final : public rt::Sprite {
public:
  static constexpr std::string_view SPLASH_URL = "qvSplashAnim.dat";
  static constexpr double SPLASH_DURATION = 3;

  explicit Splash(rt::Size stageSize);

private:
  void hold();

  rt::Size _stageSize;
  rt::Ref<rt::Loader> _loader;
};

} // namespace shell
