#pragma once

#include "game/ui/text.hpp"
#include "runtime/display/sprite.hpp"

namespace game {

/// Seconds as mm:ss, without the hours.
std::string minutesAndSeconds(int seconds);

/// Shows the time left as mm:ss, from the clock's next tick on. One tick after 00:00 it posts `TIME_END`
/// and stops the clock.
class TimerTextField final : public rt::Sprite {
public:
  /// Does not start the clock.
  explicit TimerTextField(int seconds);
  /// Stops the clock.
  void destroy() override;

  /// The seconds that the next tick will show.
  int sTime() const { return _sTime; }
  void setSTime(int seconds) { _sTime = seconds; }

private:
  void onTick();

  int _sTime;
  rt::Ref<Text> _text;
  rt::Task _ticks;
};

} // namespace game
