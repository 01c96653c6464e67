// A module whose code, once opened, sleeps and works in turns for ever, as if it waited on something that
// never comes; it is never idle long enough to look stuck.

#include "runtime/loading/module.hpp"

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Sleeper {
  Sleeper() {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(900));
      for (const auto until = Clock::now() + std::chrono::milliseconds(15); Clock::now() < until;) {
      }
    }
  }
};

const Sleeper sleeper;

void describe(rt::Module&) {}

} // namespace

RT_MODULE(describe);
