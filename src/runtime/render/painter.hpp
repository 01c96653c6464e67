#pragma once

#include "runtime/display/figure.hpp"
#include "runtime/render/surface.hpp"

#include <cairo.h>

namespace rt {

/// A Cairo context on a surface. Several threads may each have one on the same surface, as long as they
/// keep to different pixels.
class Painter {
public:
  explicit Painter(Surface& target);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  operator cairo_t*() const { return _context; }

private:
  cairo_t* _context;
};

cairo_matrix_t toCairo(const Matrix& matrix);
void addRectangle(cairo_t* context, const Rect& rect);
void setSourceColor(cairo_t* context, Color color, double alpha = 1);
/// Paints with a surface from here on, smoothed unless asked not to be; `toSource` leads from the context's
/// space to its pixels.
void setSourceSurface(cairo_t* context, const Surface& source, const Matrix& toSource, cairo_extend_t extend,
                      bool smoothed = true);
void paintFigure(cairo_t* context, const Figure& figure);

} // namespace rt
