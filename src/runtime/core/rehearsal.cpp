#include "runtime/core/rehearsal.hpp"

#include "runtime/io/disk.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace rt {
namespace {

constexpr rlim_t PROCESSOR_SECONDS = 2;
constexpr unsigned REAL_SECONDS = 30;

[[noreturn]] void rehearse(const std::function<void()>& work, const FileHandle& verdict) {
  const rlimit noCoreDump{0, 0};
  const rlimit processorTime{PROCESSOR_SECONDS, PROCESSOR_SECONDS};
  setrlimit(RLIMIT_CORE, &noCoreDump);
  setrlimit(RLIMIT_CPU, &processorTime);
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

} // namespace

bool survivesRehearsal(const std::function<void()>& work) {
  // The verdict comes through a pipe: a program started with SIGCHLD ignored gets no exit statuses.
  int ends[2] = {-1, -1};
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
    return false;
  const FileHandle reading(ends[0]);
  const FileHandle writing(ends[1]);
  const pid_t child = fork();
  if (child == 0)
    rehearse(work, writing);
  while (child > 0 && waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  char verdict = 0;
  return read(*reading, &verdict, 1) == 1;
}

} // namespace rt
