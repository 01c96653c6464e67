#pragma once

#include "runtime/core/api.hpp"

#include <string>
#include <string_view>

namespace rt {

class EventDispatcher;

/// Something that happened, named by its type. Subclasses carry the details.
class RT_API Event {
public:
  static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
  /// Raised just before the object leaves, while it can still reach the stage.
  static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
  static constexpr std::string_view RESIZE = "resize";
  static constexpr std::string_view COMPLETE = "complete";
  static constexpr std::string_view CHANGE = "change";
  static constexpr std::string_view FOCUS_IN = "focusIn";
  static constexpr std::string_view FOCUS_OUT = "focusOut";

  explicit Event(std::string_view type, bool bubbles = false) : _type(type), _bubbles(bubbles) {}
  Event(const Event&) = default;
  virtual ~Event();

  const std::string& type() const { return _type; }
  bool bubbles() const { return _bubbles; }
  /// What the event was raised on, and the object whose listeners are being called.
  EventDispatcher* target() const { return _target; }
  EventDispatcher* currentTarget() const { return _currentTarget; }

  /// The remaining listeners of the current object still run; its ancestors' do not.
  void stopPropagation() { _stopped = true; }
  void stopImmediatePropagation() { _stopped = _stoppedAtOnce = true; }
  bool isPropagationStopped() const { return _stopped; }
  void preventDefault() { _defaultPrevented = true; }
  bool isDefaultPrevented() const { return _defaultPrevented; }

private:
  friend class EventDispatcher;

  std::string _type;
  bool _bubbles;
  EventDispatcher* _target = nullptr;
  EventDispatcher* _currentTarget = nullptr;
  bool _stopped = false;
  bool _stoppedAtOnce = false;
  bool _defaultPrevented = false;
};

/// A load that failed, or an exception that left a module's handler.
class RT_API ErrorEvent final : public Event {
public:
  static constexpr std::string_view IO_ERROR = "ioError";
  static constexpr std::string_view UNCAUGHT_ERROR = "uncaughtError";

  ErrorEvent(std::string_view type, std::string text, int id = 0)
      : Event(type), text(std::move(text)), id(id) {}

  std::string text;
  int id;
};

/// News from an extension or a monitor.
class RT_API StatusEvent final : public Event {
public:
  static constexpr std::string_view STATUS = "status";

  StatusEvent(std::string code, std::string level)
      : Event(STATUS), code(std::move(code)), level(std::move(level)) {}

  std::string code;
  std::string level;
};

} // namespace rt
