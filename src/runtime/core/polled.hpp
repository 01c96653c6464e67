#pragma once

#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/scheduler.hpp"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace rt {

/// A job whose outcome comes from another thread or process, and is heard of at the start of a frame.
class PolledJob : public Job {
public:
  using Job::Job;

  /// Hands the outcome to the owner once it is there.
  virtual void report() = 0;
  /// Whether the outcome is still to come.
  virtual bool isPending() = 0;

  /// Whether a virtual clock should go on waiting for it: while it is pending and has time left of the
  /// allowance that the first call starts.
  bool isWorthWaitingFor(double realSeconds) {
    _awaitedSince = _awaitedSince.value_or(std::chrono::steady_clock::now());
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - *_awaitedSince;
    return isActive() && isPending() && waited.count() < realSeconds;
  }

private:
  std::optional<std::chrono::steady_clock::time_point> _awaitedSince;
};

/// The jobs of one kind under way, which each frame asks to report and a virtual clock can wait for.
template <std::derived_from<PolledJob> J>
class Polled final : public Object {
public:
  Polled() {
    Runtime::current().scheduler().addFrameCall(*this, Phase::Input, bound(&Polled::poll), Job::Kind::Other);
  }

  template <class... Args>
  Ref<J> start(Object& owner, Args&&... args) {
    const auto job = Job::start<J>(owner, std::forward<Args>(args)...);
    _jobs.add(job);
    return job;
  }

  /// Blocks, in real time, while a job is worth waiting for or `isBusy` says that other work is.
  template <class Busy>
  void await(double realSeconds, Busy isBusy) {
    const auto isAwaited = [&](const Ref<J>& job) { return job->isWorthWaitingFor(realSeconds); };
    for (auto pause = std::chrono::milliseconds(1);
         std::ranges::count_if(_jobs.active(), isAwaited) > 0 || isBusy();
         pause = std::min(pause * 2, std::chrono::milliseconds(20)))
      std::this_thread::sleep_for(pause);
  }

  void await(double realSeconds) {
    await(realSeconds, [] { return false; });
  }

private:
  void poll() {
    for (const auto& job : _jobs.active())
      job->report();
  }

  JobList<J> _jobs;
};

} // namespace rt
