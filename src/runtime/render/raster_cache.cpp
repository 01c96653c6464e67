/*
 * Decides for each request whether an earlier raster will do, as it is or moved, or whether it
 * must be drawn again. beginFrame comes first in each frame: it advances the clock by which
 * entries age and rest, and resets the drawing budget and the rough mark.
 */
#include "runtime/render/raster_cache.hpp"

#include <algorithm>

namespace rt {
namespace {

constexpr int FRAMES_TO_REST = 4;
constexpr int FRAMES_KEPT_UNUSED = 30;
/// Rasters that are merely rough wait for the next frame once this much has been drawn.
constexpr std::int64_t PIXELS_PER_FRAME = 120'000;

/// How far a raster can be scaled or turned before it looks wrong even in motion.
constexpr double MOST_SHRINKING = 0.6;
constexpr double MOST_GROWTH = 1.2;
constexpr double MOST_TURNING = 0.3;

bool isNearly(const Matrix& a, const Matrix& b) {
  constexpr double FACTOR_TOLERANCE = 1e-6;
  constexpr double OFFSET_TOLERANCE = 1e-4;
  return std::max({std::abs(a.a - b.a), std::abs(a.b - b.b), std::abs(a.c - b.c), std::abs(a.d - b.d)}) <
             FACTOR_TOLERANCE &&
         std::max(std::abs(a.tx - b.tx), std::abs(a.ty - b.ty)) < OFFSET_TOLERANCE;
}

// A mirrored change has a negative factor and so fails the first test. A turn passes up to about
// 17 degrees, whose sine is 0.3.
bool isSlight(const Matrix& change) {
  return std::min(change.a, change.d) > MOST_SHRINKING && std::max(change.a, change.d) < MOST_GROWTH &&
         std::max(std::abs(change.b), std::abs(change.c)) < MOST_TURNING;
}

Raster moved(Raster raster, const Matrix& change) {
  raster.placement = raster.placement.then(change);
  return raster;
}

} // namespace

void RasterCache::beginFrame() {
  ++_frame;
  _pixelsDrawn = 0;
  _rough = false;
  // An entry last used in frame 10 goes at the start of frame 41.
  std::erase_if(_entries,
                [this](const auto& entry) { return _frame - entry.second.lastUsed > FRAMES_KEPT_UNUSED; });
}

Raster RasterCache::obtain(const Request& request, const std::function<Raster()>& draw) {
  if (const auto known = _entries.find(request.key); known != _entries.end())
    if (auto raster = reuse(known->second, request))
      return *std::move(raster);

  const Raster raster = draw();
  _pixelsDrawn += raster.image ? raster.image->pixels().rect().area() : 0;
  _entries[request.key] = {request, raster, request.matrix, _frame, _frame};
  return raster;
}

std::optional<Raster> RasterCache::reuse(Entry& entry, const Request& request) {
  const Request& old = entry.drawnFor;
  if (old.revision != request.revision || !isNearly(old.maskMatrix, request.maskMatrix))
    return std::nullopt;
  entry.lastUsed = _frame;
  if (std::exchange(entry.latestMatrix, request.matrix) != request.matrix)
    entry.lastMoved = _frame;

  // Under the same matrix even a partial raster serves, as long as the new clip asks for nothing
  // beyond the old one.
  if (old.matrix == request.matrix && (entry.raster.whole || old.clip.contains(request.clip)))
    return entry.raster;
  const auto undo = old.matrix.inverse();
  if (!undo || !entry.raster.whole || !entry.raster.image)
    return std::nullopt;

  // From the old raster's pixels back to the thing, and on to the new pixels: scale 2 followed by
  // scale 2.2 gives a change of 1.1.
  const Matrix change = undo->then(request.matrix);
  // A shift by whole pixels needs no resampling, so the raster stays sharp and even an exact
  // request can take it.
  if (const auto shift = Matrix::translation(std::round(change.tx), std::round(change.ty));
      isNearly(change, shift))
    return moved(entry.raster, shift);
  const bool isDue = !isSlight(change) || _frame - entry.lastMoved >= FRAMES_TO_REST;
  // Once the budget is spent, even a raster that is due is shown rough, and the mark below brings
  // about another frame to replace it.
  if (request.exact || (isDue && _pixelsDrawn < PIXELS_PER_FRAME))
    return std::nullopt;
  _rough = true;
  return moved(entry.raster, change);
}

} // namespace rt
