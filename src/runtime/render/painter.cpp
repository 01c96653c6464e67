/*
 * Lets Cairo draw straight into the memory of a `Surface`, and turns colors, matrices and figures
 * into Cairo calls. `wrap` copies no pixels, so a surface must outlive each context that draws on
 * it or uses it as its source. Cairo counts references, which is why surfaces and patterns are
 * released here as soon as a context holds them.
 */
#include "runtime/render/painter.hpp"

#include <algorithm>
#include <numbers>

namespace rt {
namespace {

// The caller owns the result and must destroy it. The cast lets a constant surface serve as a
// source, which Cairo only reads.
cairo_surface_t* wrap(const Surface& surface) {
  return cairo_image_surface_create_for_data(const_cast<std::uint8_t*>(surface.bytes()), CAIRO_FORMAT_ARGB32,
                                             surface.width(), surface.height(), surface.stride());
}

double channel(Color color, int shift) {
  return (color >> shift & 0xFF) / 255.0;
}

// The arcs turn about the corners of the rectangle shrunk by the radius, and Cairo joins them with
// straight sides. The radius must not exceed half of either side, which `paintFigure` sees to.
void addRoundedRectangle(cairo_t* context, const Rect& rect, double radius) {
  constexpr double QUARTER = std::numbers::pi / 2;
  const Rect core = rect.inflated(-radius, -radius);
  cairo_new_sub_path(context);
  cairo_arc(context, core.right(), core.bottom(), radius, 0, QUARTER);
  cairo_arc(context, core.x, core.bottom(), radius, QUARTER, 2 * QUARTER);
  cairo_arc(context, core.x, core.y, radius, 2 * QUARTER, 3 * QUARTER);
  cairo_arc(context, core.right(), core.y, radius, 3 * QUARTER, 4 * QUARTER);
  cairo_close_path(context);
}

void setSourceFill(cairo_t* context, const SolidFill& fill) {
  setSourceColor(context, fill.color, fill.alpha);
}

void setSourceFill(cairo_t* context, const LinearGradient& fill) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(fill.from.x, fill.from.y, fill.to.x, fill.to.y);
  for (const auto& [offset, color, alpha] : fill.stops)
    cairo_pattern_add_color_stop_rgba(gradient, offset, channel(color, 16), channel(color, 8),
                                      channel(color, 0), alpha);
  cairo_set_source(context, gradient);
  cairo_pattern_destroy(gradient);
}

} // namespace

Painter::Painter(Surface& target) {
  cairo_surface_t* surface = wrap(target);
  _context = cairo_create(surface);
  cairo_surface_destroy(surface);
}

Painter::~Painter() {
  cairo_destroy(_context);
}

// Cairo's fields go by position here: x becomes a * x + c * y + tx.
cairo_matrix_t toCairo(const Matrix& matrix) {
  return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

void addRectangle(cairo_t* context, const Rect& rect) {
  cairo_rectangle(context, rect.x, rect.y, rect.width, rect.height);
}

void setSourceColor(cairo_t* context, Color color, double alpha) {
  cairo_set_source_rgba(context, channel(color, 16), channel(color, 8), channel(color, 0), alpha);
}

void setSourceSurface(cairo_t* context, const Surface& source, const Matrix& toSource, cairo_extend_t extend,
                      bool smoothed) {
  cairo_surface_t* surface = wrap(source);
  cairo_set_source_surface(context, surface, 0, 0);
  cairo_surface_destroy(surface);

  cairo_pattern_t* pattern = cairo_get_source(context);
  const cairo_matrix_t matrix = toCairo(toSource);
  // Cairo wants the way from the context to the source, so drawing at twice the size takes a
  // scaling of 0.5.
  cairo_pattern_set_matrix(pattern, &matrix);
  cairo_pattern_set_filter(pattern, smoothed ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  cairo_pattern_set_extend(pattern, extend);
}

void paintFigure(cairo_t* context, const Figure& figure) {
  // A radius of 8 on a rectangle of 30 by 10 is cut to 5.
  const double radius = std::min({figure.cornerRadius, figure.rect.width / 2, figure.rect.height / 2});
  if (radius > 0)
    addRoundedRectangle(context, figure.rect, radius);
  else
    addRectangle(context, figure.rect);

  std::visit([&](const auto& fill) { setSourceFill(context, fill); }, figure.fill);
  // Keeps the path for the outline, which is centered on it and so covers the fill by half its
  // width.
  cairo_fill_preserve(context);
  if (figure.outline) {
    setSourceColor(context, figure.outline->color, figure.outline->alpha);
    cairo_set_line_width(context, figure.outline->width);
    cairo_stroke_preserve(context);
  }
  // Drops the kept path, or the next figure would be added to it.
  cairo_new_path(context);
}

} // namespace rt
