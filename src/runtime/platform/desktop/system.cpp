#include "runtime/platform/desktop/system.hpp"

#include "runtime/core/strings.hpp"
#include "runtime/platform/desktop/sdl.hpp"

#include <cctype>
#include <iostream>
#include <random>

namespace rt {
namespace {

bool isSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

/// Left to itself, SDL would fall back on a driver that shows nothing, and complain of each that it tried.
const char* videoDrivers() {
  if (isSet("WAYLAND_DISPLAY"))
    return isSet("DISPLAY") ? "x11,wayland" : "wayland";
  if (isSet("DISPLAY") || isSet("SDL_VIDEODRIVER"))
    return "x11";
  throw Error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
}

std::string systemLanguage(const std::string& fallback) {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
  const std::string language = locales && locales->language ? toLower(locales->language) : "";
  return language.size() == 2 ? language : fallback;
}

} // namespace

Display::Display(const std::string& applicationName) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, videoDrivers());
  SDL_SetHint(SDL_HINT_APP_NAME, applicationName.c_str());
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    throw Error(std::string("There is no display: ") + SDL_GetError() + ".");
}

Display::~Display() {
  SDL_Quit();
}

void DesktopOutside::trace(const std::string& line) {
  if (isSet("BRINMOOR_TRACE"))
    log(line);
}

void DesktopOutside::log(const std::string& line) {
  // Much of what is logged comes from outside: addresses, replies, names in files.
  std::cerr << escapeControls(line) + '\n';
}

void DesktopOutside::error(const std::string& text) {
  log("error: " + text);
}

void DesktopOutside::openLink(const std::string& address) {
  // The address becomes an argument of the system's opener, which would take "-..." for an option.
  if (address.empty() || !std::isalpha(static_cast<unsigned char>(address.front())) ||
      SDL_OpenURL(address.c_str()) != 0)
    error("The link \"" + address + "\" cannot be opened.");
}

Environment withSystemValues(Environment environment) {
  std::random_device entropy;
  environment.seed = std::uint64_t{entropy()} << 32 | entropy();
  environment.language = systemLanguage(environment.language);
  return environment;
}

} // namespace rt
