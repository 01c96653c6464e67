#include "runtime/core/rehearsal.hpp"

#include "runtime/core/error.hpp"
#include "runtime/io/disk.hpp"

#include <fmt/core.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace rt {
namespace {

using Clock = std::chrono::steady_clock;

constexpr rlim_t PROCESSOR_SECONDS = 2;
constexpr unsigned REAL_SECONDS = 30;
/// A copy that sleeps this long without using the processor waits for a lock that no thread of it holds.
constexpr std::chrono::milliseconds STUCK_AFTER{1000};
constexpr int MOST_ATTEMPTS = 3;
constexpr std::chrono::milliseconds LONGEST_POLL{20};

enum class Outcome { Survived, Failed, Stuck };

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

[[noreturn]] void rehearse(const std::function<void()>& work, std::size_t memory, const FileHandle& verdict) {
  const rlimit noCoreDump{0, 0};
  const rlimit processorTime{PROCESSOR_SECONDS, PROCESSOR_SECONDS};
  const rlim_t room = addressSpace() + memory;
  const rlimit space{room, room};
  setrlimit(RLIMIT_CORE, &noCoreDump);
  setrlimit(RLIMIT_CPU, &processorTime);
  setrlimit(RLIMIT_AS, &space);
  alarm(REAL_SECONDS);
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

/// Waits for the copy to end, and stops one that has been asleep without progress for too long: a fork
/// copies the locks of the other threads as they were, and one that was held then is never released there.
Outcome await(pid_t child, const FileHandle& verdict) {
  std::optional<Activity> last;
  auto unchangedSince = Clock::now();
  for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, LONGEST_POLL)) {
    const pid_t ended = waitpid(child, nullptr, WNOHANG);
    // A program started with SIGCHLD ignored gets no exit statuses, so the verdict comes through a pipe.
    if (ended == child || (ended < 0 && errno != EINTR)) {
      char answer = 0;
      return read(*verdict, &answer, 1) == 1 ? Outcome::Survived : Outcome::Failed;
    }
    const auto activity = activityOf(child);
    if (!activity || *activity != last || activity->state != 'S') {
      last = activity;
      unchangedSince = Clock::now();
    } else if (Clock::now() - unchangedSince >= STUCK_AFTER) {
      kill(child, SIGKILL);
      while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
      }
      return Outcome::Stuck;
    }
    std::this_thread::sleep_for(pause);
  }
}

Outcome rehearseOnce(const std::function<void()>& work, std::size_t memory) {
  int ends[2] = {-1, -1};
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
    cannotRehearse();
  const FileHandle reading(ends[0]);
  const FileHandle writing(ends[1]);
  const pid_t child = fork();
  if (child == 0)
    rehearse(work, memory, writing);
  if (child < 0)
    cannotRehearse();
  return await(child, reading);
}

} // namespace

bool survivesRehearsal(const std::function<void()>& work, std::size_t memory) {
  for (int attempt = 0; attempt < MOST_ATTEMPTS; ++attempt)
    if (const Outcome outcome = rehearseOnce(work, memory); outcome != Outcome::Stuck)
      return outcome == Outcome::Survived;
  return false;
}

} // namespace rt
