#pragma once

#include <functional>

namespace rt {

/// Tries work in a throwaway copy of the process, and answers whether it came to an end there without
/// crashing or running long. It guards libraries that trust their input, which may have come from anyone.
/// The work must not need a lock that another thread could be holding.
bool survivesRehearsal(const std::function<void()>& work);

} // namespace rt
