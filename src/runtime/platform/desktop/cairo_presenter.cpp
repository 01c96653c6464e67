#include "runtime/platform/desktop/presenter.hpp"
#include "runtime/render/cairo_renderer.hpp"

#include <algorithm>

namespace rt {
namespace {

/// Each area is a request to the display server; beyond this many, one large one is cheaper.
constexpr std::size_t MOST_AREAS = 96;

/// The window's pixels that show an area of a picture stretched over the whole window.
PixelRect stretched(const PixelRect& area, const PixelRect& picture, const SDL_Surface& window) {
  const double x = static_cast<double>(window.w) / picture.width();
  const double y = static_cast<double>(window.h) / picture.height();
  return PixelRect::around({area.left * x, area.top * y, area.width() * x, area.height() * y});
}

/// Copies what changed into the memory that the window shares with the display server. A window larger
/// than a picture can be gets the largest one, stretched.
class SurfacePresenter final : public Presenter {
public:
  explicit SurfacePresenter(SDL_Window& window) : _window(window) {}

  bool present(const Stage& stage, bool exposed) override {
    SDL_Surface* target = SDL_GetWindowSurface(&_window);
    if (!target)
      throw Error(std::string("The window cannot be drawn on: ") + SDL_GetError());
    const PixelRect drawn = Surface::largestLike(target->w, target->h);
    std::vector<PixelRect> areas = _renderer.render(stage, drawn.width(), drawn.height());
    if (exposed)
      areas = {drawn};

    std::vector<SDL_Rect> updated;
    PixelRect all;
    for (const PixelRect& area : areas) {
      const PixelRect shown = drawn.width() == target->w && drawn.height() == target->h
                                  ? copy(area, *target)
                                  : stretch(area, *target);
      updated.push_back(toSdl(shown));
      all = all.united(shown);
    }
    if (updated.size() > MOST_AREAS)
      updated = {toSdl(all)};
    if (!updated.empty())
      SDL_UpdateWindowSurfaceRects(&_window, updated.data(), static_cast<int>(updated.size()));
    return !updated.empty();
  }

private:
  PixelRect copy(const PixelRect& area, SDL_Surface& target) const {
    const Surface& pixels = _renderer.pixels();
    auto* to = static_cast<std::uint8_t*>(target.pixels) + area.top * target.pitch +
               area.left * target.format->BytesPerPixel;
    SDL_ConvertPixels(area.width(), area.height(), SDL_PIXELFORMAT_XRGB8888, pixels.row(area.top) + area.left,
                      pixels.stride(), target.format->format, to, target.pitch);
    return area;
  }

  PixelRect stretch(const PixelRect& area, SDL_Surface& target) const {
    const Surface& pixels = _renderer.pixels();
    const auto source = required(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.row(0)), pixels.width(), pixels.height(),
                                           32, pixels.stride(), SDL_PIXELFORMAT_XRGB8888),
        "The window cannot be drawn on");
    const PixelRect shown = stretched(area, pixels.rect(), target).intersected({0, 0, target.w, target.h});
    SDL_Rect from = toSdl(area);
    SDL_Rect to = toSdl(shown);
    SDL_BlitScaled(source.get(), &from, &target, &to);
    return shown;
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
    PixelRect output;
    SDL_GetRendererOutputSize(_output.get(), &output.right, &output.bottom);
    // The copy to the window stretches a picture that cannot be as large as the window.
    const PixelRect size = Surface::largestLike(output.width(), output.height());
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
