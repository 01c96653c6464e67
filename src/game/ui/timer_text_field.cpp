/*
 * Counts down by one at each tick of the shared clock and posts `TIME_END` when the time has run
 * out.
 */
#include "game/ui/timer_text_field.hpp"

#include "game/flow/event_manager.hpp"
#include "game/flow/time_manager.hpp"

#include <fmt/format.h>

namespace game {
namespace {

constexpr rt::DropShadowFilter SHADOW{.distance = 5, .blurX = 5, .blurY = 5, .strength = 1.5};

} // namespace

std::string minutesAndSeconds(int seconds) {
  // Whole hours are dropped: 3725 seconds are 62 minutes and 5 seconds, shown as 02:05.
  return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

TimerTextField::TimerTextField(int seconds)
    : _sTime(seconds),
      _text(add<Text>(
          "", TextStyle{.font = face::TEKTON_BOLD, .size = 22, .color = 0xFFFFFF, .filters = {SHADOW}})),
      _ticks(listen(TimeManager::getInstance(), CustomEvents::TIME_TICK, &TimerTextField::onTick)) {}

void TimerTextField::destroy() {
  // A second call must not stop a clock that another counter may be using by then.
  if (!isDestroyed())
    TimeManager::getInstance().stopTime();
  Sprite::destroy();
}

void TimerTextField::onTick() {
  // Starting from 2, three ticks show 00:02, 00:01 and 00:00; the fourth finds -1 and ends the
  // count.
  if (_sTime >= 0) {
    _text->updateText(minutesAndSeconds(_sTime));
    --_sTime;
    return;
  }
  _text->updateText(minutesAndSeconds(0));
  // Cancelled before the post, so `TIME_END` cannot be repeated by a later tick.
  _ticks.cancel();
  bus().post(CustomEvents::TIME_END);
  // A listener that gave more time at once has replaced this counter and needs the clock.
  if (!isDestroyed())
    TimeManager::getInstance().stopTime();
}

} // namespace game
