/*
 * Turns fingers into pointer calls or gestures. The first finger presses, moves and releases the
 * pointer; in gesture mode a second one cancels that press and starts a zoom and a pan together.
 * Lifting either finger ends both and forgets the other, which then does nothing until it is
 * pressed anew.
 */
#include "runtime/platform/desktop/touch.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/display/pointer.hpp"
#include "runtime/platform/application.hpp"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr double DOUBLE_TAP_SECONDS = 0.45;
constexpr double DOUBLE_TAP_DISTANCE = 40;

double length(Point offset) {
  return std::hypot(offset.x, offset.y);
}

} // namespace

void Touch::press(FingerId id, Point point) {
  if (_fingers.empty()) {
    _fingers.push_back({id, point});
    _stage.pointer().press(point);
  } else if (_fingers.size() == 1 && application().gestureMode()) {
    _fingers.push_back({id, point});
    _stage.pointer().cancel();
    raiseGestures(GestureEvent::Phase::Begin);
  }
}

void Touch::move(FingerId id, Point point) {
  const auto finger = std::ranges::find(_fingers, id, &Finger::id);
  if (finger == _fingers.end())
    return;
  if (_fingers.size() == 1) {
    finger->point = point;
    _stage.pointer().move(point);
    return;
  }
  // Taken before the point changes, since an update tells the change since the last event. With
  // fingers at 0 and 100, moving the second to 120 gives scale 1.2 and offset 10.
  const Point middleBefore = middle();
  const double spreadBefore = spread();
  finger->point = point;
  raiseGestures(GestureEvent::Phase::Update, spread() / spreadBefore, middle() - middleBefore);
}

void Touch::release(FingerId id, Point point) {
  if (std::ranges::find(_fingers, id, &Finger::id) == _fingers.end())
    return;
  if (_fingers.size() == 1)
    endTap(point);
  else
    raiseGestures(GestureEvent::Phase::End);
  // Cleared only after the gesture's end is raised, because `middle` needs both fingers.
  _fingers.clear();
  _stage.pointer().leave();
}

double Touch::spread() const {
  // The floor of 1 keeps the scale from dividing by zero when the fingers meet.
  return std::max(length(_fingers[0].point - _fingers[1].point), 1.0);
}

void Touch::raiseGestures(GestureEvent::Phase phase, double scale, Point offset) const {
  GestureEvent zoom(GestureEvent::ZOOM, phase);
  zoom.scaleX = zoom.scaleY = scale;
  _stage.pointer().targetAt(middle()).dispatch(zoom);

  GestureEvent pan(GestureEvent::PAN, phase);
  pan.offset = offset;
  _stage.pointer().targetAt(middle()).dispatch(pan);
}

void Touch::endTap(Point point) {
  const bool second = _lastTap && now() - _lastTap->time <= DOUBLE_TAP_SECONDS &&
                      length(point - _lastTap->point) <= DOUBLE_TAP_DISTANCE;
  // A double tap uses up the memory, so three quick taps count as single, double, single.
  _lastTap = second ? std::nullopt : std::optional<Tap>({point, now()});
  _stage.pointer().release(point, second);
}

} // namespace rt
