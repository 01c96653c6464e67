#pragma once

#include "game/ui/base_time_bar.hpp"

namespace game {

/// The long bar that counts down whole seconds, on the panel and on the memorise screen.
inline BaseTimeBar::Options levelBarOptions(int seconds) {
  return {.frame = "timeFrame", .background = "clock_bg", .progressBarGraph = "progress", .start = seconds};
}

} // namespace game
