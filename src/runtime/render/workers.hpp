#pragma once

#include <cstdint>
#include <functional>

namespace rt {

// A few threads for decoding and for large runs of pixels. They start with the first job.

// These run a job, which must not throw, on another thread; at the process's exit it may be dropped.

/// For what the next frame will wait for.
void runSoon(std::function<void()> job);
/// For what can wait: such jobs start one at a time, and only while the threads have nothing else to do.
void runInBackground(std::function<void()> job);

/// Calls `work`, which must not throw, for 0 to `count` - 1 and returns when all is done. The caller takes
/// part, so this never waits for a thread that is busy with something else.
void runInParallel(int count, const std::function<void(int)>& work);

/// Divides the range from 0 to `count` among the threads, if the `pixels` that it stands for repay that.
void shareOut(int count, std::int64_t pixels, const std::function<void(int begin, int end)>& work);

} // namespace rt
