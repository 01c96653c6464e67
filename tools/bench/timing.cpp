/*
 * Times work on two clocks at once, real time and the processor time of the whole process, and
 * reduces lists of such costs to sums, means and percentiles.
 */
#include "timing.hpp"

#include "runtime/core/error.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <thread>

namespace bench {
namespace {

constexpr std::chrono::milliseconds GLANCE{20};
constexpr double IDLE_CPU_MS = 0.5;

double millisecondsOn(clockid_t clock) {
  timespec time;
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

void requireSome(const Costs& costs) {
  if (costs.empty())
    throw rt::Error("A case has no frames.");
}

} // namespace

Cost& Cost::operator+=(const Cost& other) {
  wall += other.wall;
  cpu += other.cpu;
  return *this;
}

// The processor clock counts all threads, so `cpu` can exceed `wall`, and it includes whatever
// other threads do meanwhile.
Cost costOf(const std::function<void()>& work) {
  const double cpu = millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
  const double wall = millisecondsOn(CLOCK_MONOTONIC);
  work();
  return {millisecondsOn(CLOCK_MONOTONIC) - wall, millisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - cpu};
}

void awaitIdleWorkers() {
  // The process counts as idle once it uses at most 0.5 ms of processor time during a sleep of 20
  // ms.
  while (costOf([] { std::this_thread::sleep_for(GLANCE); }).cpu > IDLE_CPU_MS) {
  }
}

Cost sum(const Costs& costs) {
  Cost total;
  for (const Cost& cost : costs)
    total += cost;
  return total;
}

Cost mean(const Costs& costs) {
  requireSome(costs);
  return sum(costs) / static_cast<double>(costs.size());
}

// Takes a copy because nth_element reorders it. The share must lie above 0 and not exceed 1, or
// the rank falls outside the list.
Cost percentile(Costs costs, double share) {
  requireSome(costs);
  // Ranks count from 1: 0.99 of 250 costs is 247.5, rounded up to the 248th, at index 247.
  const auto rank = static_cast<std::ptrdiff_t>(std::ceil(share * static_cast<double>(costs.size())));
  const auto on = [&, place = costs.begin() + rank - 1](double Cost::*clock) {
    std::ranges::nth_element(costs, place, {}, clock);
    return *place.*clock;
  };
  return {on(&Cost::wall), on(&Cost::cpu)};
}

} // namespace bench
