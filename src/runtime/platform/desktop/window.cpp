/*
 * Ties an SDL window to a stage. Events enter through `handle`, which drops those of other windows
 * and sends the rest on as keys, text, pointer input or window changes. `followSize` settles the
 * size between the two sides, and `present` shows the window on its first call and then lets the
 * presenter draw. Mouse and fingers share the stage's one pointer, so mouse motion and buttons are
 * ignored while a finger is active, and fingers while the mouse is down.
 */
#include "runtime/platform/desktop/window.hpp"

#include "runtime/display/pointer.hpp"
#include "runtime/platform/application.hpp"
#include "runtime/platform/desktop/window_places.hpp"
#include "runtime/render/picture_data.hpp"

#include <algorithm>
#include <array>

namespace rt {
namespace {

constexpr SDL_Point SMALLEST_WINDOW{160, 100};
constexpr Size ICON_SIZE{96, 96};
/// Until it is placed beside the main window.
constexpr int UTILITY_WINDOW_INSET = 40;

struct Key {
  SDL_Keycode symbol;
  unsigned code;
};

constexpr std::array KEYS{Key{SDLK_ESCAPE, KeyEvent::BACK},   Key{SDLK_AC_BACK, KeyEvent::BACK},
                          Key{SDLK_RETURN, KeyEvent::ENTER},  Key{SDLK_KP_ENTER, KeyEvent::ENTER},
                          Key{SDLK_LEFT, KeyEvent::LEFT},     Key{SDLK_RIGHT, KeyEvent::RIGHT},
                          Key{SDLK_HOME, KeyEvent::HOME},     Key{SDLK_END, KeyEvent::END},
                          Key{SDLK_DELETE, KeyEvent::DELETE}, Key{SDLK_BACKSPACE, KeyEvent::BACKSPACE}};

Rect frameOf(SDL_Window& window) {
  SDL_Rect frame;
  SDL_GetWindowPosition(&window, &frame.x, &frame.y);
  SDL_GetWindowSize(&window, &frame.w, &frame.h);
  return {1.0 * frame.x, 1.0 * frame.y, 1.0 * frame.w, 1.0 * frame.h};
}

/// Zero for an event that belongs to no window.
Uint32 windowIdOf(const SDL_Event& event) {
  switch (event.type) {
  case SDL_WINDOWEVENT:
    return event.window.windowID;
  case SDL_MOUSEMOTION:
    return event.motion.windowID;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    return event.button.windowID;
  case SDL_MOUSEWHEEL:
    return event.wheel.windowID;
  case SDL_FINGERDOWN:
  case SDL_FINGERMOTION:
  case SDL_FINGERUP:
    return event.tfinger.windowID;
  case SDL_KEYDOWN:
    return event.key.windowID;
  case SDL_TEXTINPUT:
    return event.text.windowID;
  default:
    // SDL numbers windows from 1, so zero matches none and `handle` drops the event.
    return 0;
  }
}

// `Auto` falls back on Cairo both when the probe finds no real GPU and when the GPU presenter
// throws. An explicit `Gpu` skips the probe and lets the error out.
std::unique_ptr<Presenter> createPresenter(SDL_Window& window, RendererChoice renderer) {
  try {
    if (renderer == RendererChoice::Gpu || (renderer == RendererChoice::Auto && hasRealGpu()))
      return createGpuPresenter(window);
  } catch (const Error&) {
    if (renderer == RendererChoice::Gpu)
      throw;
  }
  return createCairoPresenter(window);
}

} // namespace

// The initialisers read `_stage`, as the parameter has been moved from; it is declared first and
// so is ready for them.
Window::Window(Ref<Stage> stage, const std::string& title, Kind kind, RendererChoice renderer)
    : _stage(std::move(stage)), _kind(kind), _size(_stage->windowSize()), _touch(*_stage) {
  const bool isMain = kind == Kind::Main;
  const int place = isMain ? SDL_WINDOWPOS_CENTERED : UTILITY_WINDOW_INSET;
  const Uint32 flags =
      SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI | (isMain ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_UTILITY);
  _window =
      required(SDL_CreateWindow(title.c_str(), place, place, toInt(_size.width), toInt(_size.height), flags),
               "The window cannot be opened");
  // The presenter is declared after the window, so it is destroyed first, while the window it
  // draws on still exists.
  _presenter = createPresenter(*_window, renderer);
  if (isMain)
    SDL_SetWindowMinimumSize(_window.get(), SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
}

void Window::setIcon(const Picture& icon) {
  // A copy, because the next step rewrites the pixels in place and the picture must stay as it is.
  Surface pixels = reducedFor(icon.data().image(), ICON_SIZE)->pixels().copy();
  std::transform(pixels.row(0), pixels.row(pixels.height()), pixels.row(0), unpremultiplied);
  // The surface borrows the memory of `pixels`, which must outlive it; SDL makes its own copy for
  // the icon.
  const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.row(0), pixels.width(), pixels.height(), 32, pixels.stride(), SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(_window.get(), surface.get());
}

void Window::handle(const SDL_Event& event) {
  if (windowIdOf(event) != SDL_GetWindowID(_window.get()))
    return;
  switch (event.type) {
  case SDL_WINDOWEVENT:
    return handleWindow(event.window);
  case SDL_KEYDOWN:
    return handleKey(event.key);
  case SDL_TEXTINPUT:
    return _stage->type(event.text.text);
  case SDL_MOUSEWHEEL:
    return _stage->pointer().turnWheel(event.wheel.preciseY);
  case SDL_FINGERDOWN:
  case SDL_FINGERMOTION:
  case SDL_FINGERUP:
    return handleFinger(event.tfinger);
  // Only mouse motion and buttons get here, as other kinds have no window id above.
  default:
    return handleMouse(event);
  }
}

void Window::followSize() {
  // A stage size that differs from the last agreed one is the stage's wish and goes to the window
  // first. If the player drags 800 wide to 900, the stage still says 800, equal to `_size`, so the
  // window is left alone and 900 goes to the stage.
  if (const Size wanted = _stage->windowSize(); wanted != _size) {
    SDL_SetWindowSize(_window.get(), toInt(wanted.width), toInt(wanted.height));
    if (!_opened)
      SDL_SetWindowPosition(_window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  // Read back because the system may not grant the size asked for. Storing the result on both
  // sides keeps the next call from taking a difference for a new wish.
  SDL_Point actual;
  SDL_GetWindowSize(_window.get(), &actual.x, &actual.y);
  _size = {1.0 * actual.x, 1.0 * actual.y};
  _stage->setWindowSize(_size);
}

bool Window::present() {
  // Shows the window once only, so a utility window that was closed stays hidden.
  if (!std::exchange(_opened, true))
    SDL_ShowWindow(_window.get());
  const bool hidden = (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
  // While hidden, `_exposed` is not consumed, so the redraw it asks for waits until the window can
  // be seen.
  return !hidden && _presenter->present(*_stage, std::exchange(_exposed, false));
}

bool Window::showsHand() const {
  return SDL_GetMouseFocus() == _window.get() && _stage->pointer().showsHand();
}

void Window::keepBeside(Window& main) {
  SDL_Rect screen;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(main._window.get()), &screen) != 0)
    return;
  const Rect mainFrame = frameOf(*main._window);
  // On a screen 1920 wide, a utility window of 400 and a main one of 800 take 1240 with the
  // margin, so they start at 340 and 780.
  const WindowPlaces places = placeSideBySide(
      {1.0 * screen.x, 1.0 * screen.y, 1.0 * screen.w, 1.0 * screen.h}, mainFrame, frameOf(*_window).size());
  if (places.main != mainFrame.topLeft())
    SDL_SetWindowPosition(main._window.get(), toInt(places.main.x), toInt(places.main.y));
  SDL_SetWindowPosition(_window.get(), toInt(places.utility.x), toInt(places.utility.y));
}

void Window::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
  case SDL_WINDOWEVENT_SIZE_CHANGED:
    followSize();
    // A resized window needs its picture drawn again, even if the stage has not changed.
    [[fallthrough]];
  case SDL_WINDOWEVENT_EXPOSED:
  case SDL_WINDOWEVENT_SHOWN:
  case SDL_WINDOWEVENT_RESTORED:
    _exposed = true;
    return;
  case SDL_WINDOWEVENT_LEAVE:
    return _stage->pointer().leave();
  case SDL_WINDOWEVENT_CLOSE:
    // The main window only asks the application to close; a utility window is hidden and lives on.
    return _kind == Kind::Main ? application().requestClose() : SDL_HideWindow(_window.get());
  }
}

void Window::handleMouse(const SDL_Event& event) {
  Pointer& pointer = _stage->pointer();
  if (_touch.isActive())
    return;
  if (event.type == SDL_MOUSEMOTION)
    return pointer.move(toStage(event.motion.x, event.motion.y));
  if (event.button.button != SDL_BUTTON_LEFT)
    return;

  const Point point = toStage(event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONDOWN)
    pointer.press(point);
  else if (pointer.isDown())
    pointer.release(point, event.button.clicks % 2 == 0);
}

void Window::handleFinger(const SDL_TouchFingerEvent& event) {
  const bool mouseIsDown = _stage->pointer().isDown() && !_touch.isActive();
  // Touchpads also send finger events; only a touchscreen's fingers point at places in the window.
  if (mouseIsDown || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
    return;
  // SDL gives fingers as shares of the window: 0.5 of a width of 800 is 400 points.
  const Point point = toStage(event.x * _size.width, event.y * _size.height);
  if (event.type == SDL_FINGERDOWN)
    _touch.press(event.fingerId, point);
  else if (event.type == SDL_FINGERMOTION)
    _touch.move(event.fingerId, point);
  else
    _touch.release(event.fingerId, point);
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
  const auto key = std::ranges::find(KEYS, event.keysym.sym, &Key::symbol);
  // A back key that is held down must not run through every screen and out of the application.
  if (key != KEYS.end() && !(event.repeat && key->code == KeyEvent::BACK))
    _stage->pressKey(key->code);
}

Point Window::toStage(double x, double y) const {
  // The view matrix leads from stage to window, hence the inverse. When it has none, a default
  // matrix stands in, so input never fails here.
  return _stage->viewMatrix().inverse().value_or(Matrix{}).apply(Point{x, y});
}

} // namespace rt
