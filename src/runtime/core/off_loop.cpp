#include "runtime/core/off_loop.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/scheduler.hpp"
#include "runtime/core/single.hpp"
#include "runtime/render/workers.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>

namespace rt {
namespace {

/// How much work is still running on the threads, for those that wait for it. Never destroyed, since the
/// threads may outlive any static.
struct Unfinished {
  std::mutex mutex;
  std::condition_variable changed;
  int count = 0;
};

Unfinished& unfinished() {
  static auto* const instance = new Unfinished;
  return *instance;
}

class Errand final : public Job {
public:
  explicit Errand(std::function<void()> done) : Job(Kind::Other), _done(std::move(done)), _startedAt(now()) {}

  void report() {
    // Work that is done at once is still heard of on a later frame, as promised.
    if (!isActive() || now() <= _startedAt || !*finished)
      return;
    cancel();
    run(_done);
  }

  const Ref<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);

private:
  std::function<void()> _done;
  double _startedAt;
};

/// Hears at the start of each frame from the work that has finished.
class Errands final : public Object {
public:
  Errands() {
    Runtime::current().scheduler().addFrameCall(*this, Phase::Input, bound(&Errands::poll), Job::Kind::Other);
  }

  Task start(Object& owner, std::function<void()> work, std::function<void()> done) {
    const auto errand = Job::start<Errand>(owner, std::move(done));
    _errands.add(errand);
    {
      const std::lock_guard lock(unfinished().mutex);
      ++unfinished().count;
    }
    runSoon([work = std::move(work), finished = errand->finished] {
      work();
      finished->store(true);
      const std::lock_guard lock(unfinished().mutex);
      --unfinished().count;
      unfinished().changed.notify_all();
    });
    return errand;
  }

private:
  void poll() {
    for (const auto& errand : _errands.active())
      errand->report();
  }

  JobList<Errand> _errands;
};

} // namespace

Task runOffLoop(Object& owner, std::function<void()> work, std::function<void()> done) {
  if (!owner.isAlive())
    return {};
  return single<Errands>().start(owner, std::move(work), std::move(done));
}

void awaitOffLoop(double realSeconds) {
  single<Errands>();
  std::unique_lock lock(unfinished().mutex);
  unfinished().changed.wait_for(lock, std::chrono::duration<double>(realSeconds),
                                [] { return unfinished().count == 0; });
}

} // namespace rt
