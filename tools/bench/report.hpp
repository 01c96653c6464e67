/// The readings as ratios to the yardsticks, for a program or for a reader.
#pragma once

#include "tour.hpp"
#include "yardsticks.hpp"

#include <string>

namespace bench {

/// One object with the ratios of wall time.
std::string toJson(const Readings& readings, const Yardsticks& yardsticks);
std::string toTable(const Readings& readings, const Yardsticks& yardsticks, const Route& route);

} // namespace bench
