#pragma once

#include "game/ui/base_time_bar.hpp"

namespace game {

/// A slot's countdown, whose value is the points of a find. Its fill sinks and turns from green to red.
class PlaceItemTimeBar final : public BaseTimeBar {
public:
  static constexpr int MOST_POINTS = 9;

  /// The fill is always drawn, even when the options name a picture for it.
  explicit PlaceItemTimeBar(Options options);

private:
  void calculateScale() override;
};

} // namespace game
