#include "runtime/core/rehearsal.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace rt {
namespace {

constexpr rlim_t PROCESSOR_SECONDS = 2;
constexpr unsigned REAL_SECONDS = 30;

[[noreturn]] void rehearse(const std::function<void()>& work) {
  const rlimit noCoreDump{0, 0};
  const rlimit processorTime{PROCESSOR_SECONDS, PROCESSOR_SECONDS};
  setrlimit(RLIMIT_CORE, &noCoreDump);
  setrlimit(RLIMIT_CPU, &processorTime);
  alarm(REAL_SECONDS);
  close(STDOUT_FILENO);
  close(STDERR_FILENO);
  try {
    work();
  } catch (...) {
    _exit(EXIT_FAILURE);
  }
  _exit(EXIT_SUCCESS);
}

} // namespace

bool survivesRehearsal(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0)
    rehearse(work);
  int status = -1;
  while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status == 0;
}

} // namespace rt
