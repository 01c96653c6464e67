#pragma once

#include "runtime/core/ref.hpp"
#include "runtime/render/surface.hpp"

#include <mutex>
#include <vector>

namespace rt {

enum class Opacity { Clear, Mixed, Opaque };

/// Finished pixels, with what makes them quick to draw: where they are clear or opaque, and smaller copies.
/// Any thread may use one.
class Image {
public:
  explicit Image(Surface pixels);

  const Surface& pixels() const { return _pixels; }
  /// Judged by whole tiles, so it may answer `Mixed` near an edge. Beyond the image its border goes on.
  Opacity opacityOf(const PixelRect& area) const;
  /// The image at half the size, and with left and right swapped; each is made when first asked for.
  const Ref<const Image>& halved() const;
  const Ref<const Image>& mirrored() const;

private:
  /// How many of the tiles above and to the left of a corner have any ink, and how many have any gap.
  struct Tally {
    int inked = 0;
    int gapped = 0;
  };

  void survey();
  const Tally& tally(int column, int row) const;

  Surface _pixels;
  int _columns;
  int _rows;
  std::vector<Tally> _tallies;
  mutable std::once_flag _halving;
  mutable Ref<const Image> _halved;
  mutable std::once_flag _mirroring;
  mutable Ref<const Image> _mirrored;
};

/// The image or the smaller copy of it that gives a smooth result when it is drawn at that size.
Ref<const Image> reducedFor(Ref<const Image> image, Size shown);

} // namespace rt
