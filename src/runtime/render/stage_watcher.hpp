#pragma once

#include "runtime/render/picture_data.hpp"
#include "runtime/render/raster_cache.hpp"

namespace rt {

class Stage;

/// Follows a stage from frame to frame, and says what a window of it must show.
class StageWatcher {
public:
  /// One that waits for every picture, as a snapshot must.
  explicit StageWatcher(bool waitsForPictures = false) : _waitsForPictures(waitsForPictures) {}

  /// Nothing when the last answer still holds. The first item covers the whole window.
  std::optional<DrawList> look(const Stage& stage, const PixelRect& window);

private:
  struct View {
    std::uint64_t stage = 0;
    Matrix matrix;
    PixelRect window;

    friend bool operator==(const View&, const View&) = default;
  };

  Picture::Data::Audience _audience;
  RasterCache _rasters;
  View _view;
  std::uint64_t _revision = 0;
  bool _waitsForPictures;
  /// The last list left out a picture that is still being decoded.
  bool _incomplete = false;
};

} // namespace rt
