/*
 * Turns a tree of display objects into a flat list of items, ordered from back to front. Each
 * object passes from add through addPlaced to addGroup or addContent; the latter lets it paint,
 * which calls back into the draw methods here. They read the object and state being painted from
 * members, and add plain rectangles, pictures or cached rasters. Pictures not yet decoded are
 * noted by index and filled in by finish, which gives the list away and so ends the recorder's
 * use.
 */
#include "runtime/render/recorder.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/display/sprite.hpp"
#include "runtime/render/painter.hpp"
#include "runtime/render/picture_data.hpp"
#include "runtime/render/workers.hpp"

#include <algorithm>

namespace rt {
namespace {

// Half a step of an eight-bit channel; anything fainter rounds to nothing.
constexpr double FAINTEST_ALPHA = 0.5 / 255;
/// A thinner rectangle would come and go if it were put on whole pixels.
constexpr double THINNEST_PLAIN_RECTANGLE = 2;
/// Paths that reach farther overflow Cairo's coordinates, and their curves take for ever.
constexpr PixelRect VECTOR_RANGE{-1'000'000, -1'000'000, 1'000'000, 1'000'000};
constexpr Rect UNIT_SQUARE{0, 0, 1, 1};

/// An object may serve as a mask one moment and be drawn the next; its rasters must not be confused.
constexpr int FIRST_MASK_PART = 1 << 20;

void chooseBestCopy(DrawItem& item) {
  Matrix& m = item.placement;
  // The placement maps a square of side 1, so these two lengths are the sides of the picture in
  // target pixels.
  item.image = reducedFor(std::move(item.image), {std::hypot(m.a, m.b), std::hypot(m.c, m.d)});
  // Cairo is several times slower at reading a picture from right to left.
  if (m.a < 0 && isUpright(m)) {
    item.image = Ref<const Image>(item.image->mirrored());
    // Flips the unit square first, so that the mirrored picture lands where the old one did: a
    // factor of -100 with offset 300 becomes 100 with offset 200.
    m = placementOver({1, 0, -1, 1}).then(m);
  }
}

} // namespace

void Recorder::add(const DisplayObject& object, DrawState state) {
  if (!object.visible() || object.isMask())
    return;
  // The object's own matrix applies first, then its parent's.
  state.matrix = object.matrix().then(state.matrix);
  addPlaced(object, state);
}

DrawList Recorder::finish() {
  // The large ones are under way on other threads; the small ones are best made in the meantime.
  std::ranges::sort(_waiting, {}, [](const auto& waiting) { return waiting.second->pixelCount(); });
  if (!_waiting.empty())
    runInParallel(static_cast<int>(_waiting.size()), [this](int i) {
      const auto& [index, data] = _waiting[static_cast<std::size_t>(i)];
      // Each index occurs once, so the threads write to different items and need no lock. The list
      // must not grow or shrink meanwhile.
      _items[index].image = data->image();
    });
  for (const auto& [index, data] : _waiting)
    if (const std::string fault = data->takeFault(); !fault.empty())
      reportError(fault);

  for (DrawItem& item : _items)
    if (item.image)
      chooseBestCopy(item);
  return std::move(_items);
}

void Recorder::addPlaced(const DisplayObject& object, DrawState state) {
  // A mask's own opacity is ignored. Elsewhere opacities multiply down the tree: 0.5 within 0.5
  // gives 0.25.
  state.alpha *= state.inMask ? 1 : object.alpha();
  // A matrix without an inverse flattens the object to a line or a point, which shows nothing.
  if (state.alpha < FAINTEST_ALPHA || !state.matrix.inverse())
    return;

  bool masked = object.mask() && !state.inMask;
  // A mask that amounts to a rectangle of whole pixels only narrows the clip, which spares the
  // cost of a group.
  if (const auto plain = masked ? plainMaskOf(object, state) : std::nullopt) {
    state.clip = state.clip.intersected(*plain);
    masked = false;
  }
  if (masked || needsGroup(object, state))
    addGroup(object, state, masked);
  else
    addContent(object, state);
}

void Recorder::addContent(const DisplayObject& object, DrawState state) {
  if (object.scrollRect())
    state.clip = state.clip.intersected(PixelRect::nearest(state.matrix.apply(*object.scrollRect())));
  if (state.clip.isEmpty())
    return;

  _painting = &object;
  _state = state;
  // Numbering restarts with each object, so its parts get the same keys in the next frame and find
  // their rasters again.
  _parts = state.inMask ? FIRST_MASK_PART : 0;
  // The object must paint before its children are added: they come on top of it, and they
  // overwrite the three members set above. For that reason the loop passes the local state.
  object.paint(*this);
  if (const Sprite* container = object.asSprite())
    for (const auto& child : container->children())
      add(*child, state);
}

void Recorder::addImage(DrawKey key, Ref<const Image> image, const Matrix& placement,
                        const DrawState& state) {
  const Rect extent = placement.apply(UNIT_SQUARE);
  // An upright picture is put on whole pixels. A turned one has slanting edges, and gets a pixel
  // more on each side for their smoothing.
  const PixelRect covered =
      isUpright(placement) ? PixelRect::nearest(extent) : PixelRect::around(extent).inflated(1, 1);
  if (const PixelRect bounds = covered.intersected(state.clip); !bounds.isEmpty())
    _items.push_back({key, bounds, state.alpha, 0, std::move(image), placement});
}

bool Recorder::isHandy(const PixelRect& extent) const {
  // For a window of 800 x 600 at the origin, the extent must lie within -800 to 1600 across and
  // -600 to 1200 down, and hold at most 480,000 pixels.
  return extent.area() <= _window.area() &&
         _window.inflated(_window.width(), _window.height()).contains(extent);
}

void Recorder::drawPicture(const Picture& picture) {
  const std::size_t index = _items.size();
  const Matrix placement = placementOver(picture.box()).then(_state.matrix);
  // Added without its image first, to learn whether any of it shows; if not, decoding is never
  // asked for.
  addImage(nextKey(), nullptr, placement, _state);
  if (_items.size() == index)
    return;
  _items[index].smoothed = _state.smoothPictures;
  _items[index].image = picture.data().imageIfReady();
  if (_items[index].image)
    return;
  // A picture from outside may take longer to decode than a frame can wait.
  if (picture.data().isFromOutside() && _state.leavesOutPictures && !_state.inGroup) {
    picture.data().prefetchForDrawing();
    // It is still the last item and nothing waits for it yet, so the indices in _waiting stay
    // right.
    _items.pop_back();
    _leftOut = true;
    return;
  }
  // The shared pointer keeps the data alive until finish has used it.
  _waiting.emplace_back(index, picture.data().shared_from_this());
}

void Recorder::drawFigure(const Figure& figure) {
  Figure shown = figure;
  if (_state.inMask)
    shown.fill = SolidFill{};
  const auto* solid = std::get_if<SolidFill>(&shown.fill);
  // An outline shows even around an empty or clear fill. The negated comparison also counts an
  // opacity that is not a number as clear.
  if (!shown.outline && (shown.rect.isEmpty() || (solid && !(solid->alpha >= FAINTEST_ALPHA))))
    return;

  const Rect extent = _state.matrix.apply(shown.rect);
  if (solid && !shown.outline && shown.cornerRadius <= 0 && isUpright(_state.matrix) &&
      std::min(extent.width, extent.height) >= THINNEST_PLAIN_RECTANGLE) {
    _items.push_back({nextKey(), PixelRect::nearest(extent).intersected(_state.clip),
                      _state.alpha * std::min(solid->alpha, 1.0), solid->color});
  } else {
    // Half of the outline's width lies outside the path: a width of 4 adds 2 on each side.
    const double overhang = shown.outline ? shown.outline->width / 2 : 0;
    drawVector(shown.rect.inflated(overhang, overhang),
               [&](cairo_t* context) { paintFigure(context, shown); });
  }
}

void Recorder::drawVector(const Rect& bounds, const std::function<void(cairo_t*)>& draw) {
  // Taken before the early return, so that a part out of sight does not shift the numbers of those
  // after it.
  const DrawKey key = nextKey();
  // The clear border keeps the edges smooth while the raster is moved about.
  const PixelRect extent = PixelRect::around(_state.matrix.apply(bounds)).inflated(1, 1);
  const PixelRect shown = extent.intersected(_state.clip);
  if (bounds.isEmpty() || shown.isEmpty() || !VECTOR_RANGE.contains(extent))
    return;

  const RasterCache::Request request{
      key, _painting->contentRevision(), _state.matrix, _state.clip, {}, _state.inGroup};
  const Raster raster = _rasters.obtain(request, [&] {
    // A thing that is too large or too far away is drawn only where it shows. Its raster then does
    // not count as whole, and cannot be moved later.
    const PixelRect area = isHandy(extent) ? extent : shown;
    Surface pixels(area.width(), area.height());
    {
      // The inner block ends the painter before the surface is moved into the image.
      const Painter painter(pixels);
      const cairo_matrix_t matrix = toCairo(_state.matrix.then(Matrix::translation(-area.left, -area.top)));
      cairo_set_matrix(painter, &matrix);
      draw(painter);
    }
    return Raster{std::make_shared<const Image>(std::move(pixels)), placementOver(area.toRect()),
                  area == extent};
  });
  addImage(key, raster.image, raster.placement, _state);
}

DrawKey Recorder::nextKey() {
  return {_painting->id(), ++_parts};
}

} // namespace rt
