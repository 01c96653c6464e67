#pragma once

#include "harness/harness.hpp"

namespace drive {

/// Carries out one line of the driver's language and answers its reply, a record. A bad command gives
/// `{"error": ...}`.
rt::Value execute(Harness& harness, std::string_view line);

} // namespace drive
