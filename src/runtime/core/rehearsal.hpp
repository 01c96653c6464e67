#pragma once

#include "runtime/core/api.hpp"

#include <functional>

namespace rt {

/// Tries work in a throwaway copy of the process, and answers whether it came to an end there without
/// crashing or running long. It guards libraries that trust their input, which may have come from anyone.
/// A copy that waits for a lock that another thread held at the moment of copying is tried again. Throws
/// when no copy can be made.
RT_API bool survivesRehearsal(const std::function<void()>& work);

} // namespace rt
