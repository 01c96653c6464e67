#pragma once

#include "runtime/display/picture.hpp"
#include "runtime/platform/desktop.hpp"
#include "runtime/platform/desktop/presenter.hpp"
#include "runtime/platform/desktop/touch.hpp"

namespace rt {

/// A window of the desktop: it shows a stage and passes the player's input on to it.
class Window {
public:
  enum class Kind { Main, Utility };

  /// The window appears with its first frame. Under `Auto` it uses the GPU if that works.
  Window(Ref<Stage> stage, const std::string& title, Kind kind, RendererChoice renderer);

  void setIcon(const Picture& icon);
  /// Acts on an event that is meant for this window.
  void handle(const SDL_Event& event);
  /// Makes the window and the stage agree on their size: whichever has changed leads.
  void followSize();
  /// Answers whether there was anything to draw.
  bool present();

  /// Whether the mouse is here, over something that asks for the hand.
  bool showsHand() const;
  /// Moves this window, and the main one if it must, so that the two do not overlap where there is room.
  void keepBeside(Window& main);

private:
  void handleWindow(const SDL_WindowEvent& event);
  void handleMouse(const SDL_Event& event);
  void handleFinger(const SDL_TouchFingerEvent& event);
  void handleKey(const SDL_KeyboardEvent& event);
  Point toStage(double x, double y) const;

  Ref<Stage> _stage;
  Kind _kind;
  /// In points, as last agreed.
  Size _size;
  SdlPtr<SDL_Window> _window;
  std::unique_ptr<Presenter> _presenter;
  Touch _touch;
  bool _opened = false;
  bool _exposed = true;
};

} // namespace rt
