#include "runtime/core/off_loop.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/scheduler.hpp"
#include "runtime/core/single.hpp"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace rt {
namespace {

using Clock = std::chrono::steady_clock;

/// One piece of work, shared by the thread that does it and the job that waits for it.
struct Piece {
  std::function<std::shared_ptr<void>()> work;
  std::shared_ptr<void> result;
  std::exception_ptr failure;
  bool finished = false;
  bool dropped = false;
};

/// The thread, for every runtime of the process. It is never destroyed, since work may still be under way
/// when the process exits.
class Worker {
public:
  static Worker& instance() {
    static auto* const worker = new Worker;
    return *worker;
  }

  void add(const std::shared_ptr<Piece>& piece) {
    const std::lock_guard lock(_mutex);
    _queue.push_back(piece);
    _changed.notify_all();
  }

  void drop(Piece& piece) {
    const std::lock_guard lock(_mutex);
    piece.dropped = true;
  }

  /// Whether the work of the piece has been done.
  bool isFinished(const Piece& piece) {
    const std::lock_guard lock(_mutex);
    return piece.finished;
  }

  /// Whether the piece finished before the deadline.
  bool awaitPiece(const Piece& piece, Clock::time_point deadline) {
    std::unique_lock lock(_mutex);
    return _changed.wait_until(lock, deadline, [&] { return piece.finished || piece.dropped; });
  }

private:
  Worker() {
    std::thread([this] { work(); }).detach();
  }

  void work() {
    std::unique_lock lock(_mutex);
    for (;;) {
      _changed.wait(lock, [this] { return !_queue.empty(); });
      const auto piece = std::move(_queue.front());
      _queue.pop_front();
      if (piece->dropped)
        continue;
      auto work = std::move(piece->work);
      lock.unlock();
      std::shared_ptr<void> result;
      std::exception_ptr failure;
      try {
        result = work();
      } catch (...) {
        failure = std::current_exception();
      }
      work = nullptr;
      lock.lock();
      piece->result = std::move(result);
      piece->failure = failure;
      piece->finished = true;
      _changed.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<std::shared_ptr<Piece>> _queue;
};

/// Waits on the loop for a piece of work, and hands its result to the owner.
class Errand final : public Job {
public:
  Errand(std::function<std::shared_ptr<void>()> work, std::function<void(void*)> done)
      : Job(Kind::Other), _piece(std::make_shared<Piece>()), _done(std::move(done)), _startedAt(now()) {
    _piece->work = std::move(work);
    Worker::instance().add(_piece);
  }

  void report() {
    // Even work that is quickly done is heard of on a later frame, as promised.
    if (!isActive() || now() <= _startedAt || !Worker::instance().isFinished(*_piece))
      return;
    cancel();
    run([this] {
      if (_piece->failure)
        std::rethrow_exception(_piece->failure);
      _done(_piece->result.get());
    });
  }

  /// Whether the result is still to come, waiting for it until the deadline.
  bool isWorthWaitingFor(Clock::time_point deadline) const {
    return isActive() && !Worker::instance().awaitPiece(*_piece, deadline);
  }

private:
  void stopped() override { Worker::instance().drop(*_piece); }

  std::shared_ptr<Piece> _piece;
  std::function<void(void*)> _done;
  double _startedAt;
};

/// Hears from the work under way at the start of each frame.
class Errands final : public Object {
public:
  Errands() {
    Runtime::current().scheduler().addFrameCall(*this, Phase::Input, bound(&Errands::poll), Job::Kind::Other);
  }

  Task start(Object& owner, std::function<std::shared_ptr<void>()> work, std::function<void(void*)> done) {
    const auto errand = Job::start<Errand>(owner, std::move(work), std::move(done));
    _errands.add(errand);
    return errand;
  }

  void await(double realSeconds) {
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(realSeconds));
    for (const auto& errand : _errands.active())
      errand->isWorthWaitingFor(deadline);
  }

private:
  void poll() {
    for (const auto& errand : _errands.active())
      errand->report();
  }

  JobList<Errand> _errands;
};

} // namespace

Task detail::offLoop(Object& owner, std::function<std::shared_ptr<void>()> work,
                     std::function<void(void*)> done) {
  if (!owner.isAlive())
    return {};
  return single<Errands>().start(owner, std::move(work), std::move(done));
}

void awaitOffLoop(double realSeconds) {
  single<Errands>().await(realSeconds);
}

} // namespace rt
