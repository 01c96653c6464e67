/// Clocks, and the sums that are done on their readings.
#pragma once

#include <functional>
#include <vector>

namespace bench {

/// In milliseconds.
struct Cost {
  /// On the clock, with the worker threads helping.
  double wall = 0;
  /// Of the processor, summed over all threads.
  double cpu = 0;

  Cost& operator+=(const Cost& other);
  friend Cost operator/(const Cost& cost, double divisor) {
    return {cost.wall / divisor, cost.cpu / divisor};
  }
};

using Costs = std::vector<Cost>;

Cost costOf(const std::function<void()>& work);
/// Sleeps until the other threads of the process have nothing left to do.
void awaitIdleWorkers();

Cost sum(const Costs& costs);
// These throw when there are no costs.
Cost mean(const Costs& costs);
/// The lowest that `share` of the costs do not exceed, for each clock on its own.
Cost percentile(Costs costs, double share);

} // namespace bench
