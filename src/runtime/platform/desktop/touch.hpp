#pragma once

#include "runtime/display/stage.hpp"

namespace rt {

/// Turns the fingers on a window into its stage's pointer, and two of them into gestures when the
/// application asks for those. Further fingers count for nothing. Points are the stage's.
class RT_API Touch {
public:
  using FingerId = std::int64_t;

  explicit Touch(Stage& stage) : _stage(stage) {}

  void press(FingerId id, Point point);
  void move(FingerId id, Point point);
  void release(FingerId id, Point point);

  bool isActive() const { return !_fingers.empty(); }

private:
  struct Finger {
    FingerId id;
    Point point;
  };

  struct Tap {
    Point point;
    double time;
  };

  Point middle() const { return (_fingers[0].point + _fingers[1].point) * 0.5; }
  double spread() const;
  void raiseGestures(GestureEvent::Phase phase, double scale = 1, Point offset = {}) const;
  void endTap(Point point);

  Stage& _stage;
  /// One is the pointer; two are a gesture.
  std::vector<Finger> _fingers;
  std::optional<Tap> _lastTap;
};

} // namespace rt
