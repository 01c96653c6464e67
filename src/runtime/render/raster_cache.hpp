#pragma once

#include "runtime/render/draw_list.hpp"

#include <functional>
#include <unordered_map>

namespace rt {

/// Text, a figure or a group, turned into pixels.
struct Raster {
  /// Null when nothing shows.
  Ref<const Image> image;
  /// From the image, taken as a square of side 1, to the target's pixels.
  Matrix placement;
  /// Whether it holds all of the thing, and not only the part that the clip let through.
  bool whole = true;
};

/// Keeps rasters until what they show changes. While a thing only moves, its raster moves with it; once it
/// rests, it is drawn anew, to be sharp.
class RasterCache {
public:
  struct Request {
    DrawKey key;
    std::uint64_t revision = 0;
    /// From the thing's coordinates to the target's pixels.
    Matrix matrix;
    PixelRect clip;
    /// From the coordinates of its mask to its own.
    Matrix maskMatrix;
    /// Whether a raster that has been moved will not do.
    bool exact = false;
  };

  void beginFrame();
  Raster obtain(const Request& request, const std::function<Raster()>& draw);
  /// Whether this frame used a raster that a later one should replace.
  bool isRough() const { return _rough; }
  void clear() { _entries.clear(); }

private:
  struct Entry {
    Request drawnFor;
    Raster raster;
    Matrix latestMatrix;
    std::int64_t lastMoved = 0;
    std::int64_t lastUsed = 0;
  };

  std::optional<Raster> reuse(Entry& entry, const Request& request);

  std::unordered_map<DrawKey, Entry, DrawKey::Hash> _entries;
  std::int64_t _frame = 0;
  std::int64_t _pixelsDrawn = 0;
  bool _rough = false;
};

} // namespace rt
