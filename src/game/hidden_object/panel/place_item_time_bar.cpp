/*
 * Redraws the fill after the base class has worked out its own scale, from the ratio of the
 * current value to the starting one.
 */
#include "game/hidden_object/panel/place_item_time_bar.hpp"

namespace game {
namespace {

constexpr double REDDENING_PER_STEP = 25;

BaseTimeBar::Options withDrawnFill(BaseTimeBar::Options options) {
  options.progressBarGraph.clear();
  return options;
}

} // namespace

PlaceItemTimeBar::PlaceItemTimeBar(Options options) : BaseTimeBar(withDrawnFill(std::move(options))) {}

void PlaceItemTimeBar::calculateScale() {
  BaseTimeBar::calculateScale();
  // From 9 down to 7 the shift is 25 * 2 = 50, and the fill is 7/9 wide.
  const double shift = REDDENING_PER_STEP * (start() - currentStart());
  progressBar().setScaleX(static_cast<double>(currentStart()) / start());
  progressBar().setColorTransform({.redOffset = shift, .greenOffset = -shift, .blueOffset = -shift});
}

} // namespace game
