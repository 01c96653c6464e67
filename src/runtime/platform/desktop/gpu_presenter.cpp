/*
 * Draws a stage through SDL's accelerated renderer. The watcher turns the stage into a list of
 * draw items, and nothing is drawn when that brings no new list and the window still holds its
 * picture. Otherwise the items go out in order, those with an image as textured meshes and the
 * others as filled rectangles. Textures are made on first use and cached by the image's address,
 * and the cache is pruned once the frame is out.
 */
#include "runtime/platform/desktop/presenter.hpp"
#include "runtime/render/stage_watcher.hpp"

#include <algorithm>
#include <array>

namespace rt {
namespace {

/// Long enough for a clip to come round to a frame again.
constexpr int FRAMES_KEPT_UNUSED = 600;

// Rounds to the nearest level: 0.5 gives 127.5 and so 128. The share must lie in 0 to 1, as the
// cast wraps beyond that.
Uint8 toByte(double share) {
  return static_cast<Uint8>(std::lround(share * 255));
}

/// A grid of triangles over an item's image.
class Mesh {
public:
  /// A line of the grid: where it lies across the image, and how much of the image shows there.
  struct Line {
    double at;
    double cover = 1;
  };

  Mesh(const DrawItem& item, const std::vector<Line>& columns, const std::vector<Line>& rows) {
    for (const Line& row : rows)
      for (const Line& column : columns)
        addVertex(item, {column.at, row.at}, column.cover * row.cover);
    const int across = static_cast<int>(columns.size());
    // Vertices lie row by row, so the one below is `across` further on. With 4 lines each way,
    // corners 0 to 11 are visited and 3, 7 and 11 skipped as row ends, which leaves 9 cells of two
    // triangles.
    for (int corner = 0; corner + across < std::ssize(_vertices); ++corner)
      if (const int below = corner + across; (corner + 1) % across != 0)
        _indices.insert(_indices.end(), {corner, corner + 1, below, corner + 1, below + 1, below});
  }

  void draw(SDL_Renderer* output, SDL_Texture* texture) const {
    SDL_RenderGeometry(output, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
  }

private:
  void addVertex(const DrawItem& item, Point inImage, double cover) {
    const Point at = item.placement.apply(inImage);
    // Colour and alpha sink together because the texture is premultiplied; lowering alpha alone
    // would leave faded parts too bright.
    const Uint8 level = toByte(item.alpha * cover);
    // Feathered lines lie partly outside the image, where clamping repeats its edge.
    _vertices.push_back({{static_cast<float>(at.x), static_cast<float>(at.y)},
                         {level, level, level, level},
                         {std::clamp(static_cast<float>(inImage.x), 0.0F, 1.0F),
                          std::clamp(static_cast<float>(inImage.y), 0.0F, 1.0F)}});
  }

  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

/// The edges of a turned image fade out over one of its pixels, as they do in Cairo.
std::vector<Mesh::Line> featheredLines(int pixels) {
  // For 100 pixels the lines fall at -0.005, 0.005, 0.995 and 1.005, so each fade is one pixel
  // wide and centred on the true edge.
  const double half = 0.5 / pixels;
  return {{-half, 0}, {half}, {1 - half}, {1 + half, 0}};
}

/// Draws each item as a texture, which is kept for as long as its image is in use.
class GpuPresenter final : public Presenter {
public:
  explicit GpuPresenter(SDL_Window& window)
      : _output(
            required(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                     "The graphics card cannot be used")) {
    SDL_GetRendererInfo(_output.get(), &_limits);
    SDL_SetRenderDrawBlendMode(_output.get(), SDL_BLENDMODE_BLEND);
  }

  bool present(const Stage& stage, bool exposed) override {
    PixelRect window;
    SDL_GetRendererOutputSize(_output.get(), &window.right, &window.bottom);
    // The list is kept, so an exposed window can be redrawn even when the watcher has nothing new.
    if (auto items = _watcher.look(stage, window); items && *items != _shown)
      _shown = *std::move(items);
    else if (!exposed)
      return false;

    ++_frame;
    SDL_RenderClear(_output.get());
    for (const DrawItem& item : _shown)
      item.image ? drawImage(item) : drawColor(item);
    SDL_RenderPresent(_output.get());
    // Runs after drawing, when textures just used carry the current count. Only drawn frames
    // count: one last used in frame 100 goes in frame 701.
    std::erase_if(_textures, [this](const auto& entry) {
      return entry.second.image.expired() || _frame - entry.second.lastUsed > FRAMES_KEPT_UNUSED;
    });
    return true;
  }

private:
  struct Upload {
    // Weak, so the cache keeps no image alive and notices when an address has passed to another
    // image.
    std::weak_ptr<const Image> image;
    SdlPtr<SDL_Texture> texture;
    std::int64_t lastUsed = 0;
  };

  void drawColor(const DrawItem& item) const {
    const SDL_Rect bounds = toSdl(item.bounds);
    // Lifts the clip that an earlier image may have left behind.
    SDL_RenderSetClipRect(_output.get(), nullptr);
    SDL_SetRenderDrawColor(_output.get(), item.color >> 16 & 0xFF, item.color >> 8 & 0xFF, item.color & 0xFF,
                           toByte(item.alpha));
    SDL_RenderFillRect(_output.get(), &bounds);
  }

  void drawImage(const DrawItem& item) {
    SDL_Texture* texture = textureOf(item.image);
    SDL_SetTextureScaleMode(texture, item.smoothed ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const SDL_Rect bounds = toSdl(item.bounds);
    SDL_RenderSetClipRect(_output.get(), &bounds);
    const Surface& pixels = item.image->pixels();
    if (isUpright(item.placement))
      Mesh(item, {{0}, {1}}, {{0}, {1}}).draw(_output.get(), texture);
    else
      Mesh(item, featheredLines(pixels.width()), featheredLines(pixels.height()))
          .draw(_output.get(), texture);
  }

  SDL_Texture* textureOf(const Ref<const Image>& image) {
    // A new entry starts with an empty weak pointer, which counts as expired, so first use and a
    // reused address both lead to an upload.
    Upload& upload = _textures[image.get()];
    if (upload.image.expired())
      upload = {image, createTexture(*image)};
    upload.lastUsed = _frame;
    return upload.texture.get();
  }

  SdlPtr<SDL_Texture> createTexture(const Image& image) const {
    const Surface& pixels = image.pixels();
    // Tries again with the halved image until the longer side fits. A limit of zero counts as
    // none. Meshes work in shares of the image, so a smaller texture still covers the same area.
    if (const int largest = std::min(_limits.max_texture_width, _limits.max_texture_height);
        largest > 0 && std::max(pixels.width(), pixels.height()) > largest)
      return createTexture(*image.halved());

    auto texture = required(SDL_CreateTexture(_output.get(), SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STATIC, pixels.width(), pixels.height()),
                            "The graphics card has no room for a picture");
    SDL_UpdateTexture(texture.get(), nullptr, pixels.row(0), pixels.stride());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), _premultiplied);
    return texture;
  }

  // Declared before the textures so that it is destroyed after them; SDL textures must not outlive
  // their renderer.
  SdlPtr<SDL_Renderer> _output;
  SDL_RendererInfo _limits{};
  // Adds the source as it is and keeps 1 - alpha of what lies beneath. SDL's ordinary blending
  // would multiply the colour by alpha a second time.
  SDL_BlendMode _premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  std::unordered_map<const Image*, Upload> _textures;
  StageWatcher _watcher;
  DrawList _shown;
  std::int64_t _frame = 0;
};

} // namespace

std::unique_ptr<Presenter> createGpuPresenter(SDL_Window& window) {
  return std::make_unique<GpuPresenter>(window);
}

} // namespace rt
