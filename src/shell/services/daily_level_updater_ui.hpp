#pragma once

#include "runtime/display/shape.hpp"
#include "runtime/display/sprite.hpp"

namespace shell {

/// The daily update's screen: a picture, a progress bar and a button that raises "skip".
class DailyLevelUpdaterUI final : public rt::Sprite {
public:
  static constexpr std::string_view EVENT_SKIP = "skip";

  DailyLevelUpdaterUI();

  /// From 0 to 1.
  void setProgress(double progress);

private:
  rt::Ref<rt::Shape> _progressBar;
};

} // namespace shell
