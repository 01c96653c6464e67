#pragma once

#include "runtime/core/code_domain.hpp"

#include <string>

namespace rt {

class Outside;
class Scheduler;
struct Environment;

/// One run of an application: its clock, its chance and its root code domain, which holds every service.
/// There is one at a time, and all but a few calls of the runtime need it.
class RT_API Runtime final {
public:
  Runtime(Environment environment, Outside& outside);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();

  /// Runs one frame, `seconds` after the last, and then `settle`.
  void advance(double seconds);
  /// Frees what was let go and finishes unloading. Call it only while no handler is running.
  void settle();
  /// Calls at the next `settle`.
  void whenIdle(std::function<void()> work);

  const Environment& environment() const;
  Outside& outside() const;
  Scheduler& scheduler() const;
  const Ref<CodeDomain>& rootDomain() const;
  /// A domain for a module; the runtime unloads it at its own end at the latest.
  Ref<CodeDomain> createDomain();
  /// How many objects exist, in all domains.
  std::size_t objectCount() const;

private:
  friend RT_API double random();
  friend RT_API void releaseLater(Ref<void> thing);

  struct State;
  std::unique_ptr<State> _state;
};

/// Seconds since the application started, as of the current frame.
RT_API double now();
/// A uniform number in [0, 1) from the run's seed.
RT_API double random();

/// Writes a line of debug output.
RT_API void trace(const std::string& line);
/// Writes a line to the platform's log.
RT_API void platformLog(const std::string& line);
/// Tells the outside of a fault that the application survives.
RT_API void reportError(const std::string& text);
/// Keeps something alive until the stack has unwound.
RT_API void releaseLater(Ref<void> thing);
/// Has a write past the limit on file sizes, or into a pipe whose reader has gone, fail as that write's
/// error instead of ending the process. A runtime does this when it is made.
RT_API void keepFailedWritesFromEndingTheProcess();

} // namespace rt
