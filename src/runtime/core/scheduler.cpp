#include "runtime/core/scheduler.hpp"

#include <algorithm>

namespace rt {
namespace {

constexpr double SHORTEST_INTERVAL = 0.001;

} // namespace

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::advance(double seconds) {
  _now += seconds;
  const auto timers = _timers.active();
  runPhase(Phase::Input);
  fireTimers(timers);
  runPhase(Phase::Tweens);
  runPhase(Phase::Frame);
}

Task Scheduler::addTimer(Object& owner, double seconds, bool repeats, std::function<void()> handler,
                         Job::Kind kind) {
  const auto timer = Job::start<Call>(owner, kind, std::move(handler));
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
  while (true) {
    Call* next = nullptr;
    for (const auto& timer : timers)
      if (timer->isActive() && timer->due <= _now + TOLERANCE && (!next || timer->due < next->due))
        next = timer.get();
    if (!next)
      return;
    if (next->interval > 0)
      next->due += next->interval;
    else
      next->cancel();
    next->run(next->handler);
  }
}

void Scheduler::runPhase(Phase phase) {
  for (const auto& call : _frameCalls[static_cast<std::size_t>(phase)].active())
    if (call->isActive())
      call->run(call->handler);
}

} // namespace rt
