#include "runtime/platform/desktop/presenter.hpp"
#include "runtime/render/cairo_renderer.hpp"

#include <algorithm>

namespace rt {
namespace {

/// Each area is a request to the display server; beyond this many, one large one is cheaper.
constexpr std::size_t MOST_AREAS = 96;

/// Copies what changed into the memory that the window shares with the display server.
class SurfacePresenter final : public Presenter {
public:
  explicit SurfacePresenter(SDL_Window& window) : _window(window) {}

  bool present(const Stage& stage, bool exposed) override {
    SDL_Surface* target = SDL_GetWindowSurface(&_window);
    if (!target)
      throw Error(std::string("The window cannot be drawn on: ") + SDL_GetError());
    std::vector<PixelRect> areas = _renderer.render(stage, target->w, target->h);
    if (exposed)
      areas = {_renderer.pixels().rect()};

    std::vector<SDL_Rect> updated;
    PixelRect all;
    for (const PixelRect& area : areas) {
      copy(area, *target);
      updated.push_back(toSdl(area));
      all = all.united(area);
    }
    if (updated.size() > MOST_AREAS)
      updated = {toSdl(all)};
    if (!updated.empty())
      SDL_UpdateWindowSurfaceRects(&_window, updated.data(), static_cast<int>(updated.size()));
    return !updated.empty();
  }

private:
  void copy(const PixelRect& area, SDL_Surface& target) const {
    const Surface& pixels = _renderer.pixels();
    auto* to = static_cast<std::uint8_t*>(target.pixels) + area.top * target.pitch +
               area.left * target.format->BytesPerPixel;
    SDL_ConvertPixels(area.width(), area.height(), SDL_PIXELFORMAT_XRGB8888, pixels.row(area.top) + area.left,
                      pixels.stride(), target.format->format, to, target.pitch);
  }

  SDL_Window& _window;
  CairoRenderer _renderer;
};

/// Goes through a texture, for displays that share no memory, where SDL's own detour would also lose the
/// extra pixels of a dense screen.
class TexturePresenter final : public Presenter {
public:
  explicit TexturePresenter(SDL_Window& window)
      : _output(required(SDL_CreateRenderer(&window, -1, 0), "The window cannot be drawn on")) {}

  bool present(const Stage& stage, bool exposed) override {
    PixelRect size;
    SDL_GetRendererOutputSize(_output.get(), &size.right, &size.bottom);
    if (size != _renderer.pixels().rect())
      _texture = required(SDL_CreateTexture(_output.get(), SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STATIC,
                                            size.width(), size.height()),
                          "The window cannot be drawn on");

    const auto areas = _renderer.render(stage, size.width(), size.height());
    const Surface& pixels = _renderer.pixels();
    for (const PixelRect& area : areas) {
      const SDL_Rect rect = toSdl(area);
      SDL_UpdateTexture(_texture.get(), &rect, pixels.row(area.top) + area.left, pixels.stride());
    }
    if (!exposed && areas.empty())
      return false;
    SDL_RenderCopy(_output.get(), _texture.get(), nullptr, nullptr);
    SDL_RenderPresent(_output.get());
    return true;
  }

private:
  SdlPtr<SDL_Renderer> _output;
  SdlPtr<SDL_Texture> _texture;
  CairoRenderer _renderer;
};

} // namespace

std::unique_ptr<Presenter> createCairoPresenter(SDL_Window& window) {
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "wayland")
    return std::make_unique<TexturePresenter>(window);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<SurfacePresenter>(window);
}

} // namespace rt
