#pragma once

#include "timing.hpp"

namespace bench {

/// What the libraries alone take for a scene on this machine, on one thread and without the runtime.
struct Yardsticks {
  /// R: Cairo's repaint of the three planes and the items, at 1024 x 600.
  Cost repaint;
  /// D: libwebp's decoding of the three planes, one after the other, into fresh memory.
  Cost decode;
  /// The same into memory that the process has used before, for comparison.
  Cost warmDecode;
};

/// The mean, over the scenes from the first to this one, of the median of several tries.
Yardsticks measureYardsticks(int scenes);

} // namespace bench
