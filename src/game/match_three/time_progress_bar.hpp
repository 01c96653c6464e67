#pragma once

#include "game/ui/text.hpp"
#include "runtime/display/sprite.hpp"

namespace game {

/// The match-three scene's countdown: a titled bar with the seconds left on it. It counts from
/// `MATCH_GAME_TIME`, in the timed mode only. At 0 it stops the clock and posts `TIME_END`.
class TimeProgressBar final : public rt::Sprite {
public:
  TimeProgressBar();

  /// Counts on from that many seconds; the caller starts the clock.
  void refreshTime(int time);

  int currentTime() const { return _currentTime; }
  /// The counter and the fill follow at the next tick.
  void setCurrentTime(int seconds) { _currentTime = seconds; }

private:
  void onTick();

  int _currentTime;
  rt::Ref<rt::DisplayObject> _fillMask;
  rt::Ref<Text> _timeTxt;
  rt::Task _ticks;
};

} // namespace game
