#pragma once

#include <chrono>

namespace rt {

/// Paces frames by the real clock.
class FrameClock {
public:
  /// Sleeps until the next frame is due, and answers the seconds by which it follows the last.
  double awaitFrame(double framesPerSecond);

private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _lastFrame = Clock::now();
};

} // namespace rt
