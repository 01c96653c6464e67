#include "game/hidden_object/panel/place_item_time_bar.hpp"

namespace game {
namespace {

constexpr double REDDENING_PER_STEP = 25;

} // namespace

PlaceItemTimeBar::PlaceItemTimeBar()
    : BaseTimeBar({.frame = "slot_time_bar_frame",
                   .background = "slot_time_bar_background",
                   .start = MOST_POINTS,
                   .end = 3,
                   .frequency = 2,
                   .fill = {0, 80, 70, 7},
                   .fillColor = 0x009933,
                   .rotation = -90,
                   .isTimeText = true}) {}

void PlaceItemTimeBar::calculateScale() {
  BaseTimeBar::calculateScale();
  const double shift = REDDENING_PER_STEP * (start() - currentStart());
  progressBar().setScaleX(static_cast<double>(currentStart()) / start());
  progressBar().setColorTransform({.redOffset = shift, .greenOffset = -shift, .blueOffset = -shift});
}

} // namespace game
