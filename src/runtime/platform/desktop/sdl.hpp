#pragma once

#include "runtime/core/error.hpp"

#include <SDL.h>
#include <memory>

namespace rt {

struct SdlRelease {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlRelease>;

/// Takes what SDL has made, or throws with its reason for making nothing.
template <class T>
SdlPtr<T> required(T* made, const std::string& failure) {
  return made ? SdlPtr<T>(made) : throw Error(failure + ": " + SDL_GetError());
}

} // namespace rt
