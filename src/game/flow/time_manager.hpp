#pragma once

#include "game/flow/custom_events.hpp"
#include "runtime/core/event_dispatcher.hpp"

namespace game {

/// The one-second clock of all timed play: stopped, running or paused. It raises `TIME_TICK` on itself.
class TimeManager final : public rt::EventDispatcher {
public:
  /// The current clock; after its `destroy()`, a fresh stopped one that nobody listens to.
  static TimeManager& getInstance();

  /// Starting and resuming begin a full second.
  void startTime();
  void pauseTime();
  void resumeTime();
  void stopTime();

  /// These leave a clock in any other state alone.
  void pauseUnlessStopped();
  void resumeIfPaused();

  bool isStop() const { return _isStop; }
  bool isPause() const { return _isPause; }

private:
  friend struct rt::Factory;
  /// Throws without the permission, so that `rt::make` cannot build a second one.
  explicit TimeManager(bool allowInstance = false);

  void run();

  bool _isStop = true;
  bool _isPause = false;
  rt::Task _timer;
};

} // namespace game
