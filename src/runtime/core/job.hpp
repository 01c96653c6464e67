#pragma once

#include "runtime/core/code_domain.hpp"

namespace rt {

class Object;

/// Something that runs later on behalf of an owner and ends with it: the base of listeners, timers,
/// tweens and requests. The owner holds the job; whatever drives it holds it weakly.
class RT_API Job : public std::enable_shared_from_this<Job> {
public:
  enum class Kind { Listener, Timer, Tween, Request, Other };

  explicit Job(Kind kind) : _kind(kind) {}
  virtual ~Job();
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  /// Builds a job for an owner. One whose owner has ended is inactive from the start.
  template <std::derived_from<Job> J, class... Args>
  static Ref<J> start(Object& owner, Args&&... args) {
    auto job = std::make_shared<J>(std::forward<Args>(args)...);
    job->Job::attach(owner);
    return job;
  }

  bool isActive() const { return _active; }
  /// Ends the job. Its memory, and so a handler that is running, stays until the stack has unwound.
  void cancel();
  /// Null once the owner has been freed.
  Object* owner() const { return _owner ? *_owner : nullptr; }

  /// Runs the owner's code in the owner's domain, keeping the owner and the job alive and reporting
  /// any exception. It does not ask whether the job is still active, so a job may end and then report.
  void run(const std::function<void()>& code);

  static int activeCount(Kind kind);

protected:
  /// Called once, when an active job is cancelled or its owner ends.
  virtual void stopped() {}

private:
  friend class Object;

  void attach(Object& owner);
  void deactivate();

  Kind _kind;
  bool _active = false;
  Ref<Object*> _owner;
};

/// A handle on a listener, timer, tween or request, for ending it early. Dropping it ends nothing.
class Task {
public:
  Task() = default;
  template <std::derived_from<Job> J>
  Task(const Ref<J>& job) : _job(job) {}
  Task(Job& job) : _job(job.weak_from_this()) {}

  bool isActive() const {
    const auto job = _job.lock();
    return job && job->isActive();
  }

  void cancel() {
    if (const auto job = _job.lock())
      job->cancel();
  }

private:
  std::weak_ptr<Job> _job;
};

/// The jobs that something drives, in the order of their adding.
template <std::derived_from<Job> J>
class JobList {
public:
  void add(const Ref<J>& job) {
    if (_jobs.size() == _jobs.capacity())
      prune();
    _jobs.push_back(job);
  }

  /// A copy that is safe to walk while handlers add and cancel jobs.
  std::vector<Ref<J>> active() const {
    prune();
    std::vector<Ref<J>> jobs;
    jobs.reserve(_jobs.size());
    for (const auto& job : _jobs)
      jobs.push_back(job.lock());
    return jobs;
  }

private:
  void prune() const {
    std::erase_if(_jobs, [](const std::weak_ptr<J>& entry) {
      const auto job = entry.lock();
      return !job || !job->isActive();
    });
  }

  mutable std::vector<std::weak_ptr<J>> _jobs;
};

} // namespace rt
