#pragma once

#include "runtime/core/event.hpp"
#include "runtime/core/geometry.hpp"

namespace rt {

/// The mouse or a finger. All but the two roll events bubble to the stage.
class RT_API PointerEvent final : public Event {
public:
  static constexpr std::string_view DOWN = "mouseDown";
  /// A release outside the window has the stage as its target.
  static constexpr std::string_view UP = "mouseUp";
  static constexpr std::string_view MOVE = "mouseMove";
  /// A press and a release on the same target.
  static constexpr std::string_view CLICK = "click";
  /// Takes the place of a second click, on a target that has double-clicks enabled.
  static constexpr std::string_view DOUBLE_CLICK = "doubleClick";
  /// The pointer came onto or left the target itself.
  static constexpr std::string_view OVER = "mouseOver";
  static constexpr std::string_view OUT = "mouseOut";
  /// The pointer came onto or left the object, its descendants included.
  static constexpr std::string_view ROLL_OVER = "rollOver";
  static constexpr std::string_view ROLL_OUT = "rollOut";

  PointerEvent(std::string_view type, Point stagePosition, bool buttonDown = false)
      : Event(type, type != ROLL_OVER && type != ROLL_OUT), stagePosition(stagePosition),
        buttonDown(buttonDown) {}

  Point stagePosition;
  bool buttonDown;
};

/// A turn of the mouse's wheel, which bubbles up from what lies under the pointer.
class RT_API WheelEvent final : public Event {
public:
  static constexpr std::string_view TURN = "mouseWheel";

  explicit WheelEvent(double notches) : Event(TURN, true), notches(notches) {}

  /// Positive towards the top of a page; a touchpad gives fractions.
  double notches;
};

/// A key going down: raised on the focused object or the stage, and then on the application.
class RT_API KeyEvent final : public Event {
public:
  static constexpr std::string_view DOWN = "keyDown";

  enum Code : unsigned {
    BACKSPACE = 8,
    ENTER = 13,
    END = 35,
    HOME = 36,
    LEFT = 37,
    RIGHT = 39,
    DELETE = 46,
    /// The device's back key; Escape on a desktop.
    BACK = 0x1000016
  };

  explicit KeyEvent(unsigned keyCode) : Event(DOWN, true), keyCode(keyCode) {}

  unsigned keyCode;
};

/// Two fingers pinching or panning, raised only in the application's gesture mode.
class RT_API GestureEvent final : public Event {
public:
  static constexpr std::string_view ZOOM = "gestureZoom";
  static constexpr std::string_view PAN = "gesturePan";

  enum class Phase { Begin, Update, End };

  GestureEvent(std::string_view type, Phase phase) : Event(type, true), phase(phase) {}

  Phase phase;
  /// The change since the last event.
  double scaleX = 1;
  double scaleY = 1;
  Point offset;
};

} // namespace rt
