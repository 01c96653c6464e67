/*
 * Keeps one shared clock whose repeating timer raises TIME_TICK each second. Starting and stopping
 * take a new number and forget the holds, so a popup that closes late cannot wake a clock that has
 * moved on. Popups pair hold with release, and a resume asked for in between is remembered in
 * _resumeWanted.
 */
#include "game/flow/time_manager.hpp"

#include "runtime/core/single.hpp"

namespace game {
namespace {

/// Shared by every clock of the run, so that a hold on a clock that is gone never counts on its successor.
std::uint64_t& lastStartNumber() {
  return rt::single<std::uint64_t>();
}

} // namespace

TimeManager::TimeManager(bool allowInstance) {
  if (!allowInstance)
    throw rt::Error("Error: Use TimeManager.getInstance() instead of the new keyword.");
  beginAfresh();
}

TimeManager& TimeManager::getInstance() {
  auto& current = rt::single<rt::Ref<TimeManager>>();
  if (!current || current->isDestroyed())
    current = rt::make<TimeManager>(/*allowInstance=*/true);
  return *current;
}

void TimeManager::startTime() {
  beginAfresh();
  run();
  _isStop = false;
}

void TimeManager::pauseTime() {
  _timer.cancel();
  _isPause = true;
}

void TimeManager::resumeTime() {
  run();
  _isPause = false;
  _resumeWanted = false;
}

void TimeManager::stopTime() {
  beginAfresh();
  _timer.cancel();
  _isStop = true;
  _isPause = false;
}

void TimeManager::pauseUnlessStopped() {
  if (!_isStop)
    pauseTime();
}

void TimeManager::resumeIfPaused() {
  if (!_isPause)
    return;
  if (_holds > 0)
    _resumeWanted = true;
  else
    resumeTime();
}

std::uint64_t TimeManager::hold() {
  if (_isStop)
    return 0;
  ++_holds;
  pauseTime();
  return _startNumber;
}

// With two holds and a resume waiting, the first release leaves _holds at 1 and the clock paused;
// the second brings it to 0 and the clock runs.
void TimeManager::release(std::uint64_t hold) {
  if (hold != _startNumber || _holds == 0)
    return;
  if (--_holds == 0 && _resumeWanted)
    resumeIfPaused();
}

void TimeManager::beginAfresh() {
  _startNumber = ++lastStartNumber();
  _holds = 0;
  _resumeWanted = false;
}

void TimeManager::run() {
  // Ends the earlier timer before a new one begins, so that ticks do not double.
  _timer.cancel();
  _timer = every(1, [this] { dispatch(CustomEvents(CustomEvents::TIME_TICK, this)); });
}

} // namespace game
