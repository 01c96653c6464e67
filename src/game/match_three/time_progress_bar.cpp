/*
 * Draws the countdown bar and moves it on by one second at each tick of the shared clock. The fill
 * is cut by a mask whose width follows the time left. When the time runs out, listening ends and
 * the rest of the game is told over the bus.
 */
#include "game/match_three/time_progress_bar.hpp"

#include "game/flow/constants.hpp"
#include "game/flow/event_manager.hpp"
#include "game/flow/time_manager.hpp"
#include "runtime/display/bitmap.hpp"
#include "runtime/display/shape.hpp"
#include "runtime/loading/art_library.hpp"

namespace game {
namespace {

constexpr double MASK_INSET = 10;
constexpr double MASK_CORNER_RADIUS = 2.5;
constexpr double COUNTER_Y = 3;
constexpr double TITLE_Y = -35;

void centreOver(rt::DisplayObject& text, const rt::DisplayObject& picture, double y) {
  text.setPosition(picture.bounds().center().x - text.width() / 2, y);
}

} // namespace

TimeProgressBar::TimeProgressBar() : _currentTime(globals().MATCH_GAME_TIME) {
  const auto frame = add<rt::Bitmap>(rt::library().picture("time_bar"));
  add<rt::Bitmap>(rt::library().picture("time_bar_bg"));
  const auto fill = add<rt::Bitmap>(rt::library().picture("progressBar"));

  // A fill 300 wide gets a mask 280 wide that starts at 10. Its own left edge is at 0, so scaling
  // it shortens the bar from the right.
  _fillMask = add<rt::Shape>(rt::Figure{.rect = {0, 0, fill->width() - 2 * MASK_INSET, fill->height()},
                                        .cornerRadius = MASK_CORNER_RADIUS});
  _fillMask->setX(MASK_INSET);
  fill->setMask(_fillMask);

  _timeTxt = add<Text>(std::to_string(_currentTime),
                       TextStyle{.font = face::TIMES_BOLD, .size = 26, .color = 0xBCA361});
  centreOver(*_timeTxt, *frame, COUNTER_Y);
  centreOver(*add<Text>("Remaining time", TextStyle{.size = 28, .color = 0xFFFFFF}), *fill, TITLE_Y);

  if (!globals().isNormal())
    return;
  refreshTime(_currentTime);
  // A clock that was paused while the background loaded stays so.
  if (TimeManager& clock = TimeManager::getInstance(); clock.isStop())
    clock.startTime();
}

void TimeProgressBar::refreshTime(int time) {
  _currentTime = time;
  // Drops the earlier listening, or a second call would take off two seconds a tick.
  _ticks.cancel();
  _ticks = listen(TimeManager::getInstance(), CustomEvents::TIME_TICK, &TimeProgressBar::onTick);
}

void TimeProgressBar::onTick() {
  // Drawn before the second is taken off: at 60 of 60 the fill stays full while the counter goes
  // to 59. The cast keeps the division from being cut to a whole number.
  _fillMask->setScaleX(static_cast<double>(_currentTime) / globals().MATCH_GAME_TIME);
  _timeTxt->updateText(--_currentTime);
  if (_currentTime > 0)
    return;
  TimeManager::getInstance().stopTime();
  _ticks.cancel();
  bus().post(CustomEvents::TIME_END);
}

} // namespace game
