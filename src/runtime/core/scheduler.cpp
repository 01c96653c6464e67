/*
 * Moves the clock forward and then runs one frame against the new time: input calls, due timers,
 * tween calls and frame calls. Timers and frame calls are both jobs with an owner, kept in lists,
 * and each is checked again just before it runs, since an earlier handler may have cancelled it.
 */
#include "runtime/core/scheduler.hpp"

#include <algorithm>
#include <set>

namespace rt {
namespace {

constexpr double SHORTEST_INTERVAL = 0.001;

} // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::advance(double seconds) {
  _now += seconds;
  // Taken before the input phase, so a timer that a handler adds during this frame waits for the
  // next one, even if it is due already.
  const auto timers = _timers.active();
  runPhase(Phase::Input);
  fireTimers(timers);
  runPhase(Phase::Tweens);
  runPhase(Phase::Frame);
}

Task Scheduler::addTimer(Object& owner, double seconds, bool repeats, std::function<void()> handler,
                         Job::Kind kind) {
  const auto timer = Job::start<Call>(owner, kind, std::move(handler));
  // Without the lower bound, a repeating timer of 0 seconds would stay due and `fireTimers` would
  // not end.
  timer->interval = repeats ? std::max(SHORTEST_INTERVAL, seconds) : 0;
  timer->due = _now + std::max(timer->interval, seconds);
  _timers.add(timer);
  return timer;
}

Task Scheduler::addFrameCall(Object& owner, Phase phase, std::function<void()> handler, Job::Kind kind) {
  const auto call = Job::start<Call>(owner, kind, std::move(handler));
  _frameCalls[static_cast<std::size_t>(phase)].add(call);
  return call;
}

void Scheduler::fireTimers(const std::vector<Ref<Call>>& timers) const {
  // By the moment, and within one moment in the order of adding.
  std::set<std::pair<double, std::size_t>> queue;
  const auto queueIfDue = [&](std::size_t index) {
    if (timers[index]->due <= _now + TOLERANCE)
      queue.emplace(timers[index]->due, index);
  };
  for (std::size_t index = 0; index < timers.size(); ++index)
    queueIfDue(index);

  while (!queue.empty()) {
    const std::size_t index = queue.extract(queue.begin()).value().second;
    Call& timer = *timers[index];
    if (!timer.isActive())
      continue;
    if (timer.interval > 0) {
      // Catches up within one frame: at an interval of 0.25, a frame from 0 to 1 fires it four
      // times, in turn with the other timers.
      timer.due += timer.interval;
      queueIfDue(index);
    } else {
      timer.cancel();
    }
    timer.run(timer.handler);
  }
}

void Scheduler::runPhase(Phase phase) {
  for (const auto& call : _frameCalls[static_cast<std::size_t>(phase)].active())
    if (call->isActive())
      call->run(call->handler);
}

} // namespace rt
