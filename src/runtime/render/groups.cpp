/*
 * Draws an object whose look depends on its finished pixels into a raster of its own, which then
 * joins the draw list as one image. `addGroup` asks the raster cache for it and passes `drawGroup`
 * as the way to make it. `drawGroup` records the content with a second `Recorder`, composites it,
 * and then applies turned scroll rectangle, filters, color transform and mask, in that order. It
 * may work at half size, in which case the placement scales the result back up.
 */
#include "runtime/display/shape.hpp"
#include "runtime/display/sprite.hpp"
#include "runtime/render/compositor.hpp"
#include "runtime/render/effects.hpp"
#include "runtime/render/painter.hpp"
#include "runtime/render/recorder.hpp"

#include <algorithm>

namespace rt {
namespace {

/// Room, in pixels of the stage, for the filters of a group's descendants, which its bounds leave out.
constexpr double DESCENDANTS_MARGIN = 64;
/// Under a blur of this many pixels, a group can be drawn at half the size without anyone seeing it.
constexpr double BLUR_THAT_HIDES_HALVING = 6;

Filters effectiveFilters(const DisplayObject& object) {
  Filters filters;
  std::ranges::copy_if(object.filters(), std::back_inserter(filters), hasEffect);
  return filters;
}

bool hasTurnedScrollRect(const DisplayObject& object, const DrawState& state) {
  return object.scrollRect() && !isUpright(state.matrix);
}

// Only a blur at the front counts, since filters ahead of it would work on pixels that are still
// sharp. A blur of 8 by 4 at scale 2 gives 4 * 2 = 8, which reaches 6, so the size is halved; at
// scale 1 it gives 4 and stays full.
double reductionFor(const Filters& filters, double scale) {
  const auto* blur = filters.empty() ? nullptr : std::get_if<BlurFilter>(&filters.front());
  return blur && blur->quality > 0 && std::min(blur->blurX, blur->blurY) * scale >= BLUR_THAT_HIDES_HALVING
             ? 0.5
             : 1;
}

PixelRect boundsOf(const DrawList& items) {
  PixelRect bounds;
  for (const DrawItem& item : items)
    bounds = bounds.united(item.bounds);
  return bounds;
}

Surface coverOf(const Rect& rect, const Matrix& matrix, const PixelRect& area) {
  Surface cover(area.width(), area.height());
  const Painter painter(cover);
  const cairo_matrix_t toCover = toCairo(matrix.then(Matrix::translation(-area.left, -area.top)));
  cairo_set_matrix(painter, &toCover);
  paintFigure(painter, {rect});
  return cover;
}

} // namespace

// Inside a mask the answer is no, so `drawMask` leaves out filters and color transforms throughout
// the mask's tree.
bool Recorder::needsGroup(const DisplayObject& object, const DrawState& state) {
  return !state.inMask && (std::ranges::any_of(object.filters(), hasEffect) ||
                           !object.colorTransform().isIdentity() || hasTurnedScrollRect(object, state));
}

// Answers only for a mask that is one upright, sharp-cornered rectangle without outline. The edges
// go to the nearest whole pixels, so it can serve as a clip.
std::optional<PixelRect> Recorder::plainMaskOf(const DisplayObject& object, const DrawState& state) {
  const auto* shape = dynamic_cast<const Shape*>(object.mask().get());
  if (!shape || shape->figures().size() != 1 || shape->scrollRect())
    return std::nullopt;
  const Figure& figure = shape->figures().front();
  const Matrix matrix = object.maskMatrix().then(state.view);
  if (figure.cornerRadius > 0 || figure.outline || !isUpright(matrix))
    return std::nullopt;
  return PixelRect::nearest(matrix.apply(figure.rect));
}

void Recorder::addGroup(const DisplayObject& object, const DrawState& state, bool masked) {
  RasterCache::Request request{{object.id()}, object.treeRevision(), state.matrix, state.clip, {},
                               state.inGroup};
  // A plain mask is left to the clip, and may cease to be plain with no change but an ancestor's turning.
  request.key.part = masked ? -1 : 0;
  // Leads from the mask's space to the object's own. It stays the same while both move together
  // and changes when one moves alone.
  if (masked)
    request.maskMatrix = object.maskMatrix().then(state.view).then(*state.matrix.inverse());
  const Raster raster = _rasters.obtain(request, [&] { return drawGroup(object, state, masked); });
  if (raster.image)
    addImage(request.key, raster.image, raster.placement, state);
}

Raster Recorder::drawGroup(const DisplayObject& object, DrawState state, bool masked) const {
  const Filters filters = effectiveFilters(object);
  const PixelRect core = PixelRect::around(state.matrix.apply(object.localBounds()));
  const int margin = static_cast<int>(DESCENDANTS_MARGIN * state.scale());
  const PixelRect extent = withFilterMargin(core.inflated(margin, margin), filters, state.scale());
  if (extent.intersected(state.clip).isEmpty())
    return {.whole = false};
  // A whole raster takes in the full extent whatever the clip; otherwise only the clip and what
  // can spread into it are drawn.
  const bool whole = isHandy(core);

  const double reduction = reductionFor(filters, state.scale());
  const Matrix reduce = Matrix::scaling(reduction, reduction);
  const PixelRect wanted = PixelRect::around(reduce.apply((whole ? extent : state.clip).toRect()));
  state = {.matrix = state.matrix.then(reduce), .view = state.view.then(reduce), .inGroup = true};
  // The state already has the reduced matrix here, so the margin comes out in reduced pixels, as
  // `wanted` is.
  state.clip = whole ? wanted : withFilterMargin(wanted, filters, state.scale());

  Recorder content(_rasters, _window);
  content.addContent(object, state);
  DrawList items = content.finish();
  const PixelRect inked = boundsOf(items);
  if (inked.isEmpty())
    return {.whole = false};

  const PixelRect area =
      withFilterMargin(inked.inflated(1, 1), filters, state.scale()).intersected(state.clip);
  Surface pixels = composite(std::move(items), area);
  // The cut comes before the filters, so that a blur softens its edge too. The mask comes last and
  // also trims what the filters spread.
  if (hasTurnedScrollRect(object, state))
    applyMask(pixels, coverOf(*object.scrollRect(), state.matrix, area));
  for (const Filter& filter : filters)
    applyFilter(pixels, filter, state.scale());
  if (!object.colorTransform().isIdentity())
    applyColorTransform(pixels, object.colorTransform());
  if (masked)
    applyMask(pixels, drawMask(object, state, area));
  return {std::make_shared<const Image>(std::move(pixels)),
          placementOver(area.toRect()).then(*reduce.inverse()), whole};
}

// The mask is placed by the view, not by the object's matrix. The view passed in already holds the
// reduction, so the mask lines up with the group's pixels, and taking `area` as its extent gives
// it the size that `applyMask` needs.
Surface Recorder::drawMask(const DisplayObject& object, DrawState state, const PixelRect& area) const {
  state.matrix = object.maskMatrix().then(state.view);
  state.clip = area;
  state.inMask = true;
  Recorder mask(_rasters, _window);
  mask.addPlaced(*object.mask(), state);
  return composite(mask.finish(), area);
}

} // namespace rt
