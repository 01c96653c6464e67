#pragma once

#include "support/chance.hpp"

#include <functional>
#include <string>

namespace test {

/// The bytes with a few things wrong. Mostly the syntax of XML or JSON is kept and a value or a whole line
/// is changed, since what does not parse gets no further than the parser.
std::string mutated(std::string bytes, Chance& chance);
/// The same for a zip archive: mostly a sound one, with parts mutated or missing.
std::string mutatedArchive(const std::string& archive, Chance& chance);

/// Runs `SOAK_ROUNDS` rounds, or else the usual number, until one fails. Each prints its seed first, since a
/// crash would leave no other trace of it.
void forEachRound(std::uint64_t usualRounds, const std::function<void(Chance&)>& round);

} // namespace test
