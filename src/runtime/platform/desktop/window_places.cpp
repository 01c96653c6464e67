#include "runtime/platform/desktop/window_places.hpp"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

/// Between the windows, and between a window and the screen's edge.
constexpr double MARGIN = 40;

} // namespace

WindowPlaces placeSideBySide(const Rect& screen, const Rect& main, Size utility) {
  const double width = utility.width + MARGIN + main.width;
  if (width > screen.width)
    return {main.topLeft(), {screen.x + MARGIN, screen.y + MARGIN}};
  const double left = screen.x + std::floor((screen.width - width) / 2);
  // Level with the main window, unless that would push the utility window off the bottom.
  const double top = std::max(screen.y, std::min(main.y, screen.bottom() - utility.height));
  return {{left + utility.width + MARGIN, main.y}, {left, top}};
}

} // namespace rt
