#include "runtime/platform/desktop/frame_clock.hpp"

#include <algorithm>
#include <thread>
#include <utility>

namespace rt {
namespace {

using Seconds = std::chrono::duration<double>;

/// After a stall, such as a suspended machine, the application carries on from where it was.
constexpr Seconds LONGEST_STEP{0.1};

} // namespace

double FrameClock::awaitFrame(double framesPerSecond) {
  const Seconds period(1 / framesPerSecond);
  Clock::time_point due = _lastFrame + std::chrono::duration_cast<Clock::duration>(period);
  // A frame that is only a little late keeps its place, so that motion takes even steps.
  if (const auto now = Clock::now(); now > due + period)
    due = now;
  std::this_thread::sleep_until(due);
  const Seconds step = due - std::exchange(_lastFrame, due);
  return std::min(step, std::max(LONGEST_STEP, period)).count();
}

} // namespace rt
