#pragma once

#include <sys/types.h>

#include <vector>

namespace test {

/// The processes that this one has started and not yet reaped, whether still at work or ended unheard.
std::vector<pid_t> childProcesses();

} // namespace test
