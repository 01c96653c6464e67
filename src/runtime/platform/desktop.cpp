/*
 * Runs the application in desktop windows until it exits. `runOnDesktop` sets up the display, the
 * signal handler, the runtime, audio and the windows, in that order. Each turn of its loop then
 * draws, waits for the clock, takes input and advances by the number of frames that the clock
 * reports. SDL's quit event and a hang-up both end in `requestClose`, so listeners can object to
 * either.
 */
#include "runtime/platform/desktop.hpp"

#include "runtime/audio/device.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/platform/application.hpp"
#include "runtime/platform/desktop/frame_clock.hpp"
#include "runtime/platform/desktop/system.hpp"
#include "runtime/platform/desktop/window.hpp"
#include "runtime/platform/network_interfaces.hpp"

#include <algorithm>
#include <csignal>
#include <list>

namespace rt {
namespace {

// A signal can arrive between any two instructions, so the handler only sets this flag, in a type
// that C++ lets handlers write. The loop does the real work later.
volatile std::sig_atomic_t hungUp = 0;

extern "C" void noteHangUp(int /*signal*/) {
  hungUp = 1;
}

/// A closed terminal or a logout ends the run as SIGTERM does, by the quit path, which writes what is
/// not yet saved.
class HangUpAsQuit {
public:
  HangUpAsQuit() {
    struct sigaction action {};
    action.sa_handler = noteHangUp;
    // System calls that the signal interrupts are resumed where possible instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, &_before);
  }
  ~HangUpAsQuit() { sigaction(SIGHUP, &_before, nullptr); }
  HangUpAsQuit(const HangUpAsQuit&) = delete;
  HangUpAsQuit& operator=(const HangUpAsQuit&) = delete;

  static bool happened() {
    if (hungUp == 0)
      return false;
    // Cleared on reading, so one hang-up asks once, even if a listener prevents the close. Several
    // signals between two checks count as one.
    hungUp = 0;
    return true;
  }

private:
  struct sigaction _before {};
};

/// The application's windows, and what the desktop does on its behalf.
class Desktop {
public:
  explicit Desktop(const DesktopOptions& options) {
    Window& main =
        _windows.emplace_back(ref(&mainStage()), options.title, Window::Kind::Main, options.renderer);
    if (const auto icon = options.icon.empty() ? nullptr : library().picture(options.icon))
      main.setIcon(*icon);
  }

  void takeInput() {
    bool focusMoved = false;
    // The exit test comes first, so no further event is taken from the queue once the application
    // has exited.
    for (SDL_Event event; !application().hasExited() && SDL_PollEvent(&event);) {
      // SDL also turns SIGINT and SIGTERM into this.
      if (event.type == SDL_QUIT)
        application().requestClose();
      focusMoved = focusMoved || isFocusChange(event);
      for (Window& window : _windows)
        window.handle(event);
      Runtime::current().settle();
    }
    // Focus is looked up once, after the queue has been emptied. A move between two of the
    // application's own windows, a loss and then a gain, therefore raises no DEACTIVATE.
    if (focusMoved && !application().hasExited())
      setActive(SDL_GetKeyboardFocus() != nullptr);
    if (HangUpAsQuit::happened() && !application().hasExited())
      application().requestClose();
  }

  /// Answers whether anything was drawn.
  bool show() {
    // Comes first, so that a window asked for since the last turn is drawn in this one.
    openUtilityWindows();
    bool drawn = false;
    for (Window& window : _windows) {
      window.followSize();
      // `|=` always evaluates its right side. With `||`, the windows after the first one drawn
      // would not be presented.
      drawn |= window.present();
    }
    SDL_Cursor* cursor =
        std::ranges::any_of(_windows, &Window::showsHand) ? _hand.get() : SDL_GetDefaultCursor();
    // Leaves the cursor alone when the system offered no hand, and when the right one is already
    // set.
    if (cursor && cursor != SDL_GetCursor())
      SDL_SetCursor(cursor);
    application().keepsAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    return drawn;
  }

private:
  static bool isFocusChange(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                             event.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
  }

  static void setActive(bool active) {
    if (application().isActive() != active)
      application().setActive(active);
  }

  void openUtilityWindows() {
    const auto& wanted = application().utilityWindows();
    // Entry 0 is the main window, so utility window n belongs to entry n - 1 of the application's
    // list. With one wanted and only the main window open, 1 <= 1 opens it and 2 <= 1 ends the
    // loop.
    while (_windows.size() <= wanted.size()) {
      const auto& [title, stage] = wanted[_windows.size() - 1];
      _windows.emplace_back(stage, title, Window::Kind::Utility, RendererChoice::Cpu)
          .keepBeside(_windows.front());
    }
  }

  /// The main window, then the utility windows in the application's order.
  std::list<Window> _windows;
  SdlPtr<SDL_Cursor> _hand{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)};
};

} // namespace

void runOnDesktop(DesktopOptions options, const std::function<void()>& start) {
  const Display display(options.title);
  const HangUpAsQuit hangUp;
  DesktopOutside outside;
  Runtime runtime(withSystemValues(options.environment), outside);
  openAudioDevice();
  revealNetworkInterfaces();
  // Declared last and so destroyed first: the windows go while the runtime and the display still
  // exist.
  Desktop desktop(options);

  start();
  // Sent after `start`, so that listeners added there receive the first invocation.
  application().dispatch(InvokeEvent(std::move(options.arguments)));
  runtime.settle();

  for (FrameClock clock; !application().hasExited();) {
    const bool drawn = desktop.show();
    const auto [frames, seconds] = clock.await(mainStage().frameRate(), drawn);
    desktop.takeInput();
    // Input is taken once for all the frames due. The exit test stops the remaining ones when a
    // frame, or the input before it, ends the application.
    for (int frame = 0; frame < frames && !application().hasExited(); ++frame)
      runtime.advance(seconds);
  }
}

} // namespace rt
