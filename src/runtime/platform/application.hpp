#pragma once

#include "runtime/core/event_dispatcher.hpp"
#include "runtime/core/geometry.hpp"

#include <span>

namespace rt {

class Stage;

/// The application was launched, or launched again, with arguments.
class RT_API InvokeEvent final : public Event {
public:
  static constexpr std::string_view INVOKE = "invoke";

  explicit InvokeEvent(std::vector<std::string> arguments) : Event(INVOKE), arguments(std::move(arguments)) {}

  std::vector<std::string> arguments;
};

struct NetworkInterface {
  std::string name;
  /// Pairs of upper-case hexadecimal digits joined by ":"; empty when it has none.
  std::string hardwareAddress;
  bool active = false;
};

/// The application as the system sees it. Besides its own events it raises `InvokeEvent` and `KeyEvent`.
class RT_API Application final : public EventDispatcher {
public:
  static constexpr std::string_view ACTIVATE = "activate";
  static constexpr std::string_view DEACTIVATE = "deactivate";
  /// The player closes the window. The application exits unless a listener prevents the default.
  static constexpr std::string_view CLOSING = "closing";
  static constexpr std::string_view EXITING = "exiting";

  struct UtilityWindow {
    std::string title;
    Ref<Stage> stage;
  };

  /// Raises EXITING; the loop ends after this frame.
  void exit();
  bool hasExited() const { return _exited; }
  /// What closing the main window does.
  void requestClose();

  /// Whether the application is in front: it was never deactivated, or activated since.
  bool isActive() const { return _active; }
  /// Records whether it is in front, and raises ACTIVATE or DEACTIVATE.
  void setActive(bool active);

  /// Hands a link to the system's browser, store or mail client. Only web addresses, mail without
  /// attachments and the admitted schemes get there; any other link is logged and dropped, since one that
  /// outside content names could open a local file or another program. So is every link after the first
  /// since the player last acted, lest a flood of events open a window for each.
  void openLink(const std::string& address);
  /// The player pressed, typed or came back to the application: the start of a run counts too.
  void notePlayerAct() { _mayOpenLink = true; }
  /// Lets links of these schemes, in lower case, reach the system as well.
  void admitLinkSchemes(std::span<const std::string_view> schemes);

  bool keepsAwake() const { return _keepAwake; }
  void setKeepAwake(bool keepAwake) { _keepAwake = keepAwake; }
  /// Whether two fingers raise `GestureEvent`s.
  bool gestureMode() const { return _gestureMode; }
  void setGestureMode(bool on) { _gestureMode = on; }

  /// Whether the device turns the stage as it is held: the descriptor's `autoOrients`.
  bool supportsOrientationChange() const;
  const std::string& orientation() const { return _orientation; }
  void setOrientation(std::string orientation) { _orientation = std::move(orientation); }

  /// The descriptor's `utilityWindows`.
  bool supportsWindows() const;
  /// Opens a window that cannot be resized, and answers its stage: unscaled, aligned at the top left.
  Ref<Stage> openUtilityWindow(std::string title, Size size);
  const std::vector<UtilityWindow>& utilityWindows() const { return _windows; }

  /// Two letters.
  const std::string& language() const;
  std::vector<NetworkInterface> networkInterfaces() const;

private:
  bool _exited = false;
  bool _active = true;
  bool _mayOpenLink = true;
  std::vector<std::string> _admittedSchemes{"http", "https"};
  bool _keepAwake = false;
  bool _gestureMode = false;
  std::string _orientation = "default";
  std::vector<UtilityWindow> _windows;
};

RT_API Application& application();

} // namespace rt
