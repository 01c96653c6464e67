#pragma once

#include "runtime/render/canvas.hpp"
#include "runtime/render/raster_cache.hpp"

namespace rt {

class DisplayObject;

/// What an object inherits from above as it is drawn.
struct DrawState {
  /// From the object's coordinates, and from the stage's, to the target's pixels.
  Matrix matrix;
  Matrix view;
  PixelRect clip;
  double alpha = 1;
  /// Within a group, whose pixels are kept, and so must hold nothing provisional.
  bool inGroup = false;
  /// Whether a picture from outside that is still being decoded is left out for now.
  bool leavesOutPictures = true;
  /// Within a mask, of which only the outline counts.
  bool inMask = false;
  /// Pictures are smoothed only at the stage's higher qualities.
  bool smoothPictures = true;

  /// The target's pixels to one of the stage.
  double scale() const { return std::sqrt(std::abs(view.a * view.d)); }
};

/// The canvas that display objects paint on. It walks a tree and notes what shows as a flat list.
class Recorder final : private Canvas {
public:
  Recorder(RasterCache& rasters, const PixelRect& window) : _rasters(rasters), _window(window) {}

  /// Adds an object and all below it; the state is its parent's.
  void add(const DisplayObject& object, DrawState state);
  /// Waits for the pictures that are not yet decoded, but for those left out.
  DrawList finish();
  /// Whether a picture was left out, to be drawn in a later frame.
  bool leftOut() const { return _leftOut; }

private:
  void addPlaced(const DisplayObject& object, DrawState state);
  void addContent(const DisplayObject& object, DrawState state);
  void addImage(DrawKey key, Ref<const Image> image, const Matrix& placement, const DrawState& state);
  /// Whether something of that extent is small and near enough to be kept whole, ready for moving.
  bool isHandy(const PixelRect& extent) const;

  void drawPicture(const Picture& picture) override;
  void drawFigure(const Figure& figure) override;
  void drawVector(const Rect& bounds, const std::function<void(cairo_t*)>& draw) override;
  DrawKey nextKey();

  // In groups.cpp: objects whose filters, colours or mask apply to their finished pixels.
  static bool needsGroup(const DisplayObject& object, const DrawState& state);
  static std::optional<PixelRect> plainMaskOf(const DisplayObject& object, const DrawState& state);
  void addGroup(const DisplayObject& object, const DrawState& state, bool masked);
  Raster drawGroup(const DisplayObject& object, DrawState state, bool masked) const;
  Surface drawMask(const DisplayObject& object, DrawState state, const PixelRect& area) const;

  RasterCache& _rasters;
  PixelRect _window;
  DrawList _items;
  /// Items by their index, and the pictures that they wait for.
  std::vector<std::pair<std::size_t, Ref<Picture::Data>>> _waiting;

  bool _leftOut = false;

  const DisplayObject* _painting = nullptr;
  DrawState _state;
  int _parts = 0;
};

} // namespace rt
