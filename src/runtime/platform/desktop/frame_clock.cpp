#include "runtime/platform/desktop/frame_clock.hpp"

#include <SDL.h>
#include <algorithm>
#include <thread>
#include <utility>

namespace rt {
namespace {

/// After a stall, such as a suspended machine, the application carries on from where it was.
constexpr std::chrono::duration<double> LONGEST_STEP{0.1};
constexpr std::chrono::milliseconds STILLNESS_BEFORE_DOZING{400};
constexpr double DOZING_WAKES_PER_SECOND = 20;

} // namespace

FrameClock::Due FrameClock::await(double framesPerSecond, bool drawn) {
  if (drawn)
    _lastActivity = _lastFrame;
  const Seconds period(1 / framesPerSecond);
  const int batch = static_cast<int>(framesPerSecond / DOZING_WAKES_PER_SECOND);
  if (batch > 1 && _lastFrame - _lastActivity > STILLNESS_BEFORE_DOZING) {
    if (doze(period * batch))
      return {batch, awaitStep(period * batch).count() / batch};
    _lastActivity = _lastFrame;
  }
  return {1, awaitStep(period).count()};
}

FrameClock::Clock::time_point FrameClock::after(Seconds delay) const {
  return _lastFrame + std::chrono::duration_cast<Clock::duration>(delay);
}

bool FrameClock::doze(Seconds length) const {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(after(length) - Clock::now());
  return SDL_WaitEventTimeout(nullptr, std::max(static_cast<int>(left.count()), 1)) == 0;
}

FrameClock::Seconds FrameClock::awaitStep(Seconds period) {
  // A frame that is only a little late keeps its place, so that motion takes even steps.
  const auto now = Clock::now();
  const auto due = now > after(2 * period) ? now : after(period);
  std::this_thread::sleep_until(due);
  return std::min<Seconds>(due - std::exchange(_lastFrame, due), std::max(LONGEST_STEP, period));
}

} // namespace rt
