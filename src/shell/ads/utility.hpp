#pragma once

#include "runtime/core/runtime.hpp"

#include <utility>
#include <vector>

/// The draws of chance that choose among ad networks.
namespace shell::Utility {

/// Uniform among the indices below `count`.
inline std::size_t randomIndex(std::size_t count) {
  return static_cast<std::size_t>(rt::random() * static_cast<double>(count));
}

/// Not a uniform shuffle: no element is ever swapped with itself, so every one leaves its place.
template <class T>
void shuffleKnuth(std::vector<T>& list) {
  for (std::size_t index = list.size(); index-- > 1;)
    std::swap(list[index], list[randomIndex(index)]);
}

} // namespace shell::Utility
