#pragma once

#include "runtime/core/job.hpp"

#include <array>

namespace rt {

/// The steps of a frame that take calls, in order. Timers fire between the first two.
enum class Phase { Input, Tweens, Frame };

/// The clock and all that it drives. Time passes only when `advance` is called.
class RT_API Scheduler {
public:
  /// Frame times are sums of fractions, so a moment this close counts as reached.
  static constexpr double TOLERANCE = 1e-7;

  Scheduler();
  ~Scheduler();

  double now() const { return _now; }
  /// Runs one frame, `seconds` after the last.
  void advance(double seconds);

  Task addTimer(Object& owner, double seconds, bool repeats, std::function<void()> handler,
                Job::Kind kind = Job::Kind::Timer);
  Task addFrameCall(Object& owner, Phase phase, std::function<void()> handler,
                    Job::Kind kind = Job::Kind::Listener);

private:
  struct Call final : Job {
    Call(Kind kind, std::function<void()> handler) : Job(kind), handler(std::move(handler)) {}

    std::function<void()> handler;
    double due = 0;
    /// Zero for a timer that fires once.
    double interval = 0;
  };

  void fireTimers(const std::vector<Ref<Call>>& timers) const;
  void runPhase(Phase phase);

  double _now = 0;
  JobList<Call> _timers;
  std::array<JobList<Call>, 3> _frameCalls;
};

} // namespace rt
