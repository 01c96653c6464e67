/*
 * Decides whether OpenGL runs on real hardware: a cheap look for device files comes first, and
 * only then is the driver's name read through a hidden window and compared with known emulators.
 */
#include "runtime/core/strings.hpp"
#include "runtime/platform/desktop/presenter.hpp"

#include <algorithm>
#include <array>
#include <filesystem>

namespace rt {
namespace {

constexpr std::array DEVICES{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
constexpr std::array EMULATORS{"llvmpipe", "softpipe", "swrast", "swiftshader", "software"};
constexpr unsigned GL_RENDERER_NAME = 0x1F01;

/// Empty without OpenGL.
std::string openGlRendererName() {
  // Each step passes a null on to the next, so any failure ends in an empty name. The context is
  // declared after the window and thus deleted before it.
  const SdlPtr<SDL_Window> window(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  const std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context(
      window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext);
  const auto getString =
      reinterpret_cast<const char* (*)(unsigned)>(context ? SDL_GL_GetProcAddress("glGetString") : nullptr);
  const char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
  return name ? name : "";
}

} // namespace

bool hasRealGpu() {
  // Merely asking an emulator for its name loads a hundred megabytes of it.
  std::error_code ignored;
  // With an error code, a path that cannot be examined counts as absent instead of throwing.
  if (std::ranges::none_of(DEVICES,
                           [&](const char* device) { return std::filesystem::exists(device, ignored); }))
    return false;
  const std::string name = toLower(openGlRendererName());
  return !name.empty() &&
         std::ranges::none_of(EMULATORS, [&](const char* emulator) { return contains(name, emulator); });
}

} // namespace rt
