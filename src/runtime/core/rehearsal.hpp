#pragma once

#include "runtime/core/api.hpp"

#include <cstddef>
#include <functional>

namespace rt {

/// What the work may take beyond what the process held when it was copied.
inline constexpr std::size_t REHEARSAL_MEMORY = 256 << 20;

/// Tries work in a throwaway copy of the process, and answers whether it came to an end there without
/// crashing, running long or taking more memory than it may. It guards libraries that trust their input,
/// which may have come from anyone. A copy that waits for a lock that another thread held at the moment of
/// copying is tried again. Throws when no copy can be made.
RT_API bool survivesRehearsal(const std::function<void()>& work, std::size_t memory = REHEARSAL_MEMORY);

} // namespace rt
