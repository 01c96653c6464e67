/*
 * Paints a scene as the player would see it, zoomed out or in, with optional marks for checking
 * positions. Rows go down from back to front, then the shade below the play area, then the grid,
 * then the item marks, so that no row covers a mark. Everything is drawn in scene coordinates, and
 * the painter's transform crops and scales them to the image.
 */
#include "bake/review/scene_view.hpp"

#include <cmath>

namespace bake {
namespace {

constexpr Colour BARE_WATER{0.2, 0.44, 0.49}, BLACK{}, WHITE{1, 1, 1};
constexpr Colour ITEM_MARK{1, 0.9, 0.2}, ZOOM_ONLY_MARK{1, 0.3, 0.9};
constexpr double LABEL_PIXELS = 11;
constexpr int GRID_STEP = 50;

View viewAround(const Scene& scene, Point focus) {
  const Box range = scene.dragRange();
  // Solves 2 * focus + front = middle, 2 being the front plane's scale. A focus of (300, 400)
  // gives (-88, -471); one at x 100 would give 312, which is held at 0, so the focus then lies off
  // the middle.
  return View({std::clamp(PLAY_AREA.middle().x - 2 * focus.x, range.x, range.right()),
               std::clamp(PLAY_AREA.middle().y - 2 * focus.y, range.y, range.bottom())});
}

template <class Paint>
void inPlaceOf(Painter& painter, const Row& row, const View& view, Paint paint) {
  const cairo_matrix_t matrix = view.matrixOf(row);
  cairo_save(painter);
  cairo_transform(painter, &matrix);
  paint();
  cairo_restore(painter);
}

void paintGrid(Painter& painter, const Box& area, double pixel) {
  const auto line = [&](int at, const Box& box, Point labelStart) {
    const bool major = at % (2 * GRID_STEP) == 0;
    painter.fill(box, WHITE, major ? 0.45 : 0.18);
    painter.label(std::to_string(at), labelStart, LABEL_PIXELS * pixel);
  };
  // Starts at the first multiple of the step inside the area: a left edge at 120 gives 150.
  // Multiples of 100 come out stronger.
  for (int x = int(std::ceil(area.x / GRID_STEP)) * GRID_STEP; x < area.right(); x += GRID_STEP)
    line(x, {double(x), area.y, pixel, area.height}, {x + 2 * pixel, area.y + LABEL_PIXELS * pixel});
  for (int y = int(std::ceil(area.y / GRID_STEP)) * GRID_STEP; y < area.bottom(); y += GRID_STEP)
    line(y, {area.x, double(y), area.width, pixel}, {area.x + 2 * pixel, y - 2 * pixel});
}

void paintLabel(Painter& painter, const Row& item, const View& view, double pixel) {
  inPlaceOf(painter, item, view,
            [&] { painter.outline(item.box(), item.zoomOnly ? ZOOM_ONLY_MARK : ITEM_MARK, pixel); });
  // Only the origin goes through the row's matrix, so the text stays upright and unscaled while
  // the outline turns with the item.
  const Point origin = transformed(view.matrixOf(item), {});
  painter.label(item.name.substr(0, item.name.rfind("_item")), {origin.x, origin.y - 2 * pixel},
                LABEL_PIXELS * pixel);
}

} // namespace

Image paintScene(const Scene& scene, const SceneViewOptions& options) {
  const Box& area = options.crop;
  const View view = options.zoom ? viewAround(scene, *options.zoom) : View();
  // One image pixel in scene units, which keeps marks the same size at any scale: at scale 2 it is
  // 0.5, and a label of 11 pixels is 5.5 units high.
  const double pixel = 1 / options.scale;

  Image image(int(area.width * options.scale), int(area.height * options.scale));
  Painter painter(image);
  // The shift applies before the scale, which puts the crop's corner at the image's: with a crop
  // from (0, 84) at scale 2, the scene's (10, 94) lands on (20, 20).
  cairo_scale(painter, options.scale, options.scale);
  cairo_translate(painter, -area.x, -area.y);
  painter.fill(area, BARE_WATER);
  for (const Row& row : scene.rows)
    inPlaceOf(painter, row, view, [&] {
      if (row.picture)
        painter.draw(row.picture->image, row.box());
      else
        painter.outline(row.box(), WHITE, 2);
    });
  painter.fill({area.x, PLAY_AREA.bottom(), area.width, std::max(0.0, area.bottom() - PLAY_AREA.bottom())},
               BLACK, 0.55);

  if (options.grid)
    paintGrid(painter, area, pixel);
  for (const Row& row : scene.rows)
    if (options.labels && row.kind == Row::Kind::Item)
      paintLabel(painter, row, view, pixel);
  return image;
}

} // namespace bake
