#include "game/flow/time_manager.hpp"

#include "runtime/core/single.hpp"

namespace game {

TimeManager::TimeManager(bool allowInstance) {
  if (!allowInstance)
    throw rt::Error("Error: Use TimeManager.getInstance() instead of the new keyword.");
}

TimeManager& TimeManager::getInstance() {
  auto& current = rt::single<rt::Ref<TimeManager>>();
  if (!current || current->isDestroyed())
    current = rt::make<TimeManager>(/*allowInstance=*/true);
  return *current;
}

void TimeManager::startTime() {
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
}

void TimeManager::stopTime() {
  _timer.cancel();
  _isStop = true;
  _isPause = false;
}

void TimeManager::pauseUnlessStopped() {
  if (!_isStop)
    pauseTime();
}

void TimeManager::resumeIfPaused() {
  if (_isPause)
    resumeTime();
}

void TimeManager::run() {
  _timer.cancel();
  _timer = every(1, [this] { dispatch(CustomEvents(CustomEvents::TIME_TICK, this)); });
}

} // namespace game
