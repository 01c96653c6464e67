#pragma once

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>

namespace test {

/// A test's own luck, apart from the application's. A seed gives the same draws with any standard library.
class Chance {
public:
  explicit Chance(std::uint64_t seed) : _engine(seed) {}

  std::size_t below(std::size_t count) { return _engine() % count; }
  bool oneIn(std::size_t count) { return below(count) == 0; }
  double between(double low, double high) {
    return low + (high - low) * static_cast<double>(_engine() >> 11) * 0x1p-53;
  }
  template <class Range>
  const auto& among(const Range& range) {
    return *std::next(std::begin(range), static_cast<std::ptrdiff_t>(below(std::size(range))));
  }

private:
  std::mt19937_64 _engine;
};

inline std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text ? std::strtoull(text, nullptr, 10) : fallback;
}

/// The seed of a test's first round. Each further round takes the next, and depends on nothing else.
inline std::uint64_t firstSeed() {
  return fromEnvironment("SOAK_SEED", 1);
}

} // namespace test
