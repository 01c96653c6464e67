#include "runtime/core/rehearsal.hpp"

#include "runtime/core/error.hpp"
#include "runtime/core/polled.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/scheduler.hpp"
#include "runtime/core/single.hpp"
#include "runtime/io/disk.hpp"

#include <fmt/core.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace rt {
namespace {

using Clock = std::chrono::steady_clock;

constexpr rlim_t PROCESSOR_SECONDS = 2;
/// A copy that sleeps this long without using the processor waits for a lock that no thread of it holds.
constexpr std::chrono::milliseconds STUCK_AFTER{1000};
constexpr int MOST_ATTEMPTS = 3;
constexpr std::chrono::milliseconds LONGEST_POLL{20};
/// Ends a copy whose parent is gone and so no longer watches it, unless the copy ignores the alarm.
constexpr unsigned ORPHAN_SECONDS = 60;

enum class Outcome { Survived, Failed, Stuck };

/// What a copy may take: memory beyond what the process held, and time asleep. Time spent waiting for a
/// busy processor or a slow disk is not the work's, so it is not counted.
struct Bounds {
  std::size_t memory;
  std::chrono::duration<double> asleep;
};

/// A shortage of descriptors or processes says nothing of the work, so it is not taken for its failure.
[[noreturn]] void cannotRehearse() {
  throw Error(fmt::format("Cannot make a trial copy of the process: {}.", std::strerror(errno)), errno);
}

/// The address space of this process, in bytes; what a copy of it starts with.
std::size_t addressSpace() {
  std::ifstream file("/proc/self/statm");
  std::size_t pages = 0;
  file >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

[[noreturn]] void rehearse(const std::function<void()>& work, const Bounds& bounds,
                           const FileHandle& verdict) {
  const rlimit noCoreDump{0, 0};
  const rlimit processorTime{PROCESSOR_SECONDS, PROCESSOR_SECONDS};
  const rlim_t room = addressSpace() + bounds.memory;
  const rlimit space{room, room};
  setrlimit(RLIMIT_CORE, &noCoreDump);
  setrlimit(RLIMIT_CPU, &processorTime);
  setrlimit(RLIMIT_AS, &space);
  alarm(std::max(ORPHAN_SECONDS, static_cast<unsigned>(std::ceil(bounds.asleep.count()))));
  close(STDOUT_FILENO);
  close(STDERR_FILENO);
  try {
    work();
    verdict.writeAll("+");
  } catch (...) {
    _exit(EXIT_FAILURE);
  }
  _exit(EXIT_SUCCESS);
}

/// What a process is doing: its state letter and the processor ticks that it has used, or nothing once it
/// is gone.
struct Activity {
  char state = '?';
  long long ticks = 0;

  bool operator==(const Activity&) const = default;
};

std::optional<Activity> activityOf(pid_t process) {
  std::ifstream file("/proc/" + std::to_string(process) + "/stat");
  std::string line;
  if (!std::getline(file, line))
    return std::nullopt;
  // The name in brackets may hold spaces; the fields that follow it do not.
  const auto nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos)
    return std::nullopt;
  std::istringstream fields(line.substr(nameEnd + 1));
  Activity activity;
  std::string skipped;
  fields >> activity.state;
  for (int field = 4; field < 14 && fields >> skipped; ++field) {
  }
  long long user = 0;
  long long system = 0;
  fields >> user >> system;
  activity.ticks = user + system;
  return activity;
}

/// A throwaway copy of the process at work. It watches for one that has been asleep without progress for
/// too long: a fork copies the locks of the other threads as they were, and one that was held then is never
/// released there. One that wakes now and then to sleep again is never stuck, so its time asleep runs out.
/// Freeing it ends a copy that is still at work.
class Copy final {
public:
  Copy(const std::function<void()>& work, const Bounds& bounds)
      : _mayBeAsleep(std::chrono::duration_cast<Clock::duration>(bounds.asleep)) {
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
      cannotRehearse();
    _verdict.emplace(ends[0]);
    const FileHandle writing(ends[1]);
    _child = fork();
    if (_child == 0)
      rehearse(work, bounds, writing);
    if (_child < 0)
      cannotRehearse();
  }

  ~Copy() {
    if (_outcome)
      return;
    kill(_child, SIGKILL);
    reap();
  }

  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;

  /// Nothing while the copy is at work.
  std::optional<Outcome> outcome() {
    if (_outcome)
      return _outcome;
    const pid_t ended = waitpid(_child, nullptr, WNOHANG);
    // A program started with SIGCHLD ignored gets no exit statuses, so the verdict comes through a pipe.
    if (ended == _child || (ended < 0 && errno != EINTR)) {
      char answer = 0;
      _outcome = read(**_verdict, &answer, 1) == 1 ? Outcome::Survived : Outcome::Failed;
      return _outcome;
    }
    const auto now = Clock::now();
    const auto activity = activityOf(_child);
    if (isAsleep(activity) && isAsleep(_last))
      _asleepFor += now - _polledAt;
    _polledAt = now;
    if (_asleepFor >= _mayBeAsleep) {
      kill(_child, SIGKILL);
      reap();
      _outcome = Outcome::Failed;
      return _outcome;
    }
    if (!isAsleep(activity) || *activity != _last) {
      _last = activity;
      _unchangedSince = now;
    } else if (now - _unchangedSince >= STUCK_AFTER) {
      kill(_child, SIGKILL);
      reap();
      _outcome = Outcome::Stuck;
    }
    return _outcome;
  }

private:
  static bool isAsleep(const std::optional<Activity>& activity) { return activity && activity->state == 'S'; }

  void reap() const {
    while (waitpid(_child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }

  pid_t _child = -1;
  std::optional<FileHandle> _verdict;
  std::optional<Outcome> _outcome;
  std::optional<Activity> _last;
  Clock::time_point _unchangedSince = Clock::now();
  Clock::duration _mayBeAsleep;
  Clock::duration _asleepFor{};
  Clock::time_point _polledAt = Clock::now();
};

/// A rehearsal that the loop drives, copy after copy while they are stuck.
class Trial final : public PolledJob {
public:
  Trial(std::function<void()> work, std::function<void(bool)> done, const Bounds& bounds)
      : PolledJob(Kind::Other), _work(std::move(work)), _done(std::move(done)), _bounds(bounds),
        _copy(std::make_unique<Copy>(_work, _bounds)) {}

  void report() override {
    if (!isActive() || !isDecided())
      return;
    const bool survived = _copy->outcome() == Outcome::Survived;
    cancel();
    run([&] { _done(survived); });
  }

  bool isPending() override { return !isDecided(); }

private:
  /// Whether the answer is there; a stuck copy is replaced while attempts remain.
  bool isDecided() {
    const auto outcome = _copy ? _copy->outcome() : std::nullopt;
    if (outcome == Outcome::Stuck && ++_attempts < MOST_ATTEMPTS) {
      try {
        _copy = std::make_unique<Copy>(_work, _bounds);
        return false;
      } catch (const Error&) {
        // No further copy can be made now, so the stuck one stands, as a failure.
      }
    }
    return outcome.has_value();
  }

  void stopped() override { _copy.reset(); }

  std::function<void()> _work;
  std::function<void(bool)> _done;
  Bounds _bounds;
  std::unique_ptr<Copy> _copy;
  int _attempts = 0;
};

} // namespace

bool survivesRehearsal(const std::function<void()>& work, std::size_t memory, double asleepSeconds) {
  for (int attempt = 0; attempt < MOST_ATTEMPTS; ++attempt) {
    Copy copy(work, {memory, std::chrono::duration<double>(asleepSeconds)});
    std::optional<Outcome> outcome;
    for (auto pause = std::chrono::milliseconds(1); !(outcome = copy.outcome());
         pause = std::min(pause * 2, LONGEST_POLL))
      std::this_thread::sleep_for(pause);
    if (outcome != Outcome::Stuck)
      return outcome == Outcome::Survived;
  }
  return false;
}

Task rehearse(Object& owner, std::function<void()> work, std::function<void(bool)> done, std::size_t memory,
              double asleepSeconds) {
  if (!owner.isAlive())
    return {};
  return single<Polled<Trial>>().start(owner, std::move(work), std::move(done),
                                       Bounds{memory, std::chrono::duration<double>(asleepSeconds)});
}

void awaitRehearsals(double realSeconds) {
  single<Polled<Trial>>().await(realSeconds);
}

} // namespace rt
