#pragma once

#include "runtime/display/figure.hpp"
#include "runtime/display/picture.hpp"

using cairo_t = struct _cairo;

namespace rt {

/// What a display object paints its own content on, in its own coordinates.
class Canvas {
public:
  virtual ~Canvas() = default;

  /// Draws the picture in its box.
  virtual void drawPicture(const Picture& picture) = 0;
  virtual void drawFigure(const Figure& figure) = 0;
  /// Draws text and other vector content that stays within `bounds`, at the window's resolution.
  virtual void drawVector(const Rect& bounds, const std::function<void(cairo_t*)>& draw) = 0;
};

} // namespace rt
