#pragma once

#include "runtime/core/geometry.hpp"

namespace rt {

/// Where the main window and a utility window beside it go, in the screen's coordinates.
struct WindowPlaces {
  Point main;
  Point utility;
};

/// Puts the two side by side in the middle of the screen, the utility window on the left, where the screen is
/// wide enough for both; elsewhere the utility window keeps to the corner and covers a part of the other.
RT_API WindowPlaces placeSideBySide(const Rect& screen, const Rect& main, Size utility);

} // namespace rt
