#pragma once

#include "runtime/core/job.hpp"

#include <cstddef>
#include <functional>

namespace rt {

/// What the work may take beyond what the process held when it was copied.
inline constexpr std::size_t REHEARSAL_MEMORY = 256 << 20;
/// How long the work may spend asleep. Its processor time has a bound of its own, and time spent waiting
/// for a busy processor or disk is not counted, so that a loaded machine does not fail sound work.
inline constexpr double REHEARSAL_SECONDS = 30;

/// Tries work in a throwaway copy of the process, and answers whether it came to an end there without
/// crashing, running long or taking more memory than it may. It guards libraries that trust their input,
/// which may have come from anyone. A copy that waits for a lock that another thread held at the moment of
/// copying is tried again. Throws when no copy can be made.
RT_API bool survivesRehearsal(const std::function<void()>& work, std::size_t memory = REHEARSAL_MEMORY,
                              double asleepSeconds = REHEARSAL_SECONDS);

/// The same while the loop goes on: the copy is made at once, and `done` hears on a later frame whether the
/// work survived. Cancelling the task, or the end of its owner, ends the copy.
RT_API Task rehearse(Object& owner, std::function<void()> work, std::function<void(bool)> done,
                     std::size_t memory = REHEARSAL_MEMORY, double asleepSeconds = REHEARSAL_SECONDS);

/// For a virtual clock: blocks until the rehearsals under way have their answers, which the next frame
/// delivers. None is waited for longer than `realSeconds` in all.
RT_API void awaitRehearsals(double realSeconds);

} // namespace rt
