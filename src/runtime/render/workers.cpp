/*
 * Jobs wait in two queues behind one mutex, and a small set of threads takes them, the urgent ones
 * first. `runInParallel` builds on the urgent queue: the caller and its helpers draw indices from
 * one shared counter, and the caller then waits until each index is done. `shareOut` turns a
 * number of pixels into a number of shares, and does the work on the calling thread when that
 * gives fewer than two.
 */
#include "runtime/render/workers.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <latch>
#include <malloc.h>
#include <thread>
#include <utility>
#include <vector>

namespace rt {
namespace {

constexpr unsigned FEWEST_THREADS = 2;
constexpr unsigned MOST_THREADS = 4;
/// Less than this is done sooner than another thread wakes.
constexpr std::int64_t PIXELS_PER_SHARE = 100'000;
// More shares than threads, so a thread that finishes early can take another.
constexpr std::int64_t MOST_SHARES = 12;

class Pool {
public:
  Pool() {
    // With a heap for each thread, every one would hold on to the most that a decoder ever took from it.
    mallopt(M_ARENA_MAX, 1);
    // `hardware_concurrency` returns 0 when it cannot tell, which the clamp turns into 2.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), FEWEST_THREADS, MOST_THREADS);
    for (unsigned i = 0; i < count; ++i)
      _threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }

  int size() const { return static_cast<int>(_threads.size()); }

  void add(std::function<void()> job, bool urgent) {
    const std::lock_guard lock(_mutex);
    (urgent ? _urgent : _patient).push_back(std::move(job));
    // A patient job that arrives while something runs wakes nobody: the thread that finishes looks
    // at the queues again before it sleeps.
    if (nextQueue())
      _arrived.notify_one();
  }

private:
  using Queue = std::deque<std::function<void()>>;

  // The caller must hold `_mutex`. Urgent jobs may start beside a patient one, but not the other
  // way round.
  Queue* nextQueue() {
    if (!_urgent.empty())
      return &_urgent;
    return _running == 0 && !_patient.empty() ? &_patient : nullptr;
  }

  void work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // A stop ends the wait even with jobs queued, and the wait then still yields true, so the
    // second test is what drops them.
    while (_arrived.wait(lock, stop, [this] { return nextQueue(); }) && !stop.stop_requested()) {
      Queue& queue = *nextQueue();
      auto job = std::move(queue.front());
      queue.pop_front();
      ++_running;
      lock.unlock();
      // The exchange destroys the job, with all it captured, before the lock is taken again. A
      // captured object whose destructor adds a job would otherwise deadlock.
      std::exchange(job, nullptr)();
      lock.lock();
      --_running;
    }
  }

  std::mutex _mutex;
  std::condition_variable_any _arrived;
  Queue _urgent;
  Queue _patient;
  int _running = 0;
  // Declared last and so destroyed first: the threads stop and join while the mutex and queues
  // still exist.
  std::vector<std::jthread> _threads;
};

Pool& pool() {
  static Pool instance;
  return instance;
}

/// A thread that comes late finds nothing left, and so never touches `work`, which may be gone by then.
struct Batch {
  Batch(int count, const std::function<void(int)>& work) : count(count), work(work), unfinished(count) {}

  // Each index is handed out once and counted down only after its work, so `work` stays alive for
  // whoever still holds an index.
  void takePart() {
    for (int index = next++; index < count; index = next++) {
      work(index);
      unfinished.count_down();
    }
  }

  const int count;
  const std::function<void(int)>& work;
  std::atomic<int> next = 0;
  std::latch unfinished;
};

} // namespace

void runSoon(std::function<void()> job) {
  pool().add(std::move(job), true);
}

void runInBackground(std::function<void()> job) {
  pool().add(std::move(job), false);
}

void runInParallel(int count, const std::function<void(int)>& work) {
  // Shared, because a helper may start only after this function has returned.
  const auto batch = std::make_shared<Batch>(count, work);
  for (int helpers = 0; helpers < count - 1 && helpers < pool().size(); ++helpers)
    runSoon([batch] { batch->takePart(); });
  batch->takePart();
  batch->unfinished.wait();
}

void shareOut(int count, std::int64_t pixels, const std::function<void(int, int)>& work) {
  // 250,000 pixels give 2 shares, and a `count` of 5 is then split into 0 to 2 and 2 to 5. The
  // rounding leaves no gap, as each share ends where the next begins.
  const auto shares =
      static_cast<int>(std::min({pixels / PIXELS_PER_SHARE, MOST_SHARES, std::int64_t{count}}));
  if (shares < 2)
    work(0, count);
  else
    runInParallel(shares, [&](int share) { work(count * share / shares, count * (share + 1) / shares); });
}

} // namespace rt
