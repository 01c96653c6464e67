#pragma once

#include <chrono>

namespace rt {

/// Paces frames by the real clock. Waking up is most of what a still screen costs, so while nothing is
/// drawn and nothing is touched, it wakes less often and has several frames run at once.
class FrameClock {
public:
  struct Due {
    int frames;
    /// Of each frame.
    double seconds;
  };

  /// Sleeps until the next frames are due; `drawn` says whether the last ones changed the picture.
  Due await(double framesPerSecond, bool drawn);

private:
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;

  Clock::time_point after(Seconds delay) const;
  /// Answers false when input cuts the wait short.
  bool doze(Seconds length) const;
  Seconds awaitStep(Seconds period);

  Clock::time_point _lastFrame = Clock::now();
  Clock::time_point _lastActivity = _lastFrame;
};

} // namespace rt
