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
  /// While something holds the clock, the resume waits until the last hold is released.
  void resumeIfPaused();

  /// Pauses a clock that is not stopped, and keeps it paused until every hold on it has been released, so
  /// that popups stacked over a scene hold its time between them. The answer is for `release`. A stopped
  /// clock takes no hold, and one made before the clock was last started or stopped no longer counts.
  std::uint64_t hold();
  void release(std::uint64_t hold);

  bool isStop() const { return _isStop; }
  bool isPause() const { return _isPause; }

private:
  friend struct rt::Factory;
  /// Throws without the permission, so that `rt::make` cannot build a second one.
  explicit TimeManager(bool allowInstance = false);

  void run();
  /// Forgets every hold and any resume that waited for them.
  void beginAfresh();

  bool _isStop = true;
  bool _isPause = false;
  /// Of the latest start or stop, which the holds made since then carry.
  std::uint64_t _startNumber = 0;
  int _holds = 0;
  bool _resumeWanted = false;
  rt::Task _timer;
};

} // namespace game
