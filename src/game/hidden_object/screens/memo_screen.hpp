#pragma once

#include "game/ui/base_scene.hpp"
#include "game/ui/base_time_bar.hpp"

namespace game {

/// A countdown that posts `MEMO_SCREEN_TIME_END` when it runs out.
class MemoScreenTimeBar final : public BaseTimeBar {
public:
  using BaseTimeBar::BaseTimeBar;

private:
  void onTick() override;
};

/// Shows the things to be found from memory, for ten ticks of the clock or until OK is tapped. It has a
/// place for each of the `NUMBER_HO_ITEMS`.
class MemoScreen final : public BaseScene {
public:
  void destroy() override;

  /// Throws when there is no such place.
  void addItem(rt::Ref<rt::DisplayObject> item, int index);

private:
  void setUp() override;
  void addPlaces(int count);

  std::vector<rt::Ref<rt::Sprite>> _placesArr;
  rt::Ref<MemoScreenTimeBar> _timeBar;
};

} // namespace game
