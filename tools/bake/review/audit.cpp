#include "bake/review/audit.hpp"

#include <cmath>
#include <fmt/core.h>

namespace bake {
namespace {

struct SizeRange {
  double least, most;
};
constexpr SizeRange ORDINARY_SIZE{36, 110}, ZOOM_ONLY_SIZE{24, 45};
/// A soft edge makes the ink measure a little more or less than the size it was given.
constexpr double SIZE_TOLERANCE = 1.5;

constexpr double LEAST_UNCOVERED = 0.6;
/// Zoomed out, a zoom-only item asks for a closer look: solid parts of nearer planes, or the edge of the play
/// area, hide at least this share of it. Haze does not count, nor do items, which leave as they are found,
/// nor the clam and clips, which change their shape as they play.
constexpr double LEAST_TUCKED = 0.2;
/// The opacity from which a plane hides what lies behind it.
constexpr double SOLID = 0.5;
constexpr Box CORNER_SQUARE{-25, -25, 50, 50};

/// The zoomed views that are tried, along each axis.
constexpr int DRAG_STEPS = 32;
/// Coverage is measured at about this many points of an item.
constexpr size_t SAMPLES = 1500;

/// One item in one view, with all that lies in front of it.
class Sighting final {
public:
  Sighting(const Scene& scene, size_t index, const View& view)
      : _item(scene.rows[index]), _matrix(view.matrixOf(_item)) {
    for (const Row& row : std::span(scene.rows).subspan(index + 1)) {
      cairo_matrix_t fromScene = view.matrixOf(row);
      cairo_matrix_invert(&fromScene);
      _inFront.push_back({&row, fromScene});
    }
  }

  bool middleShows() const { return PLAY_AREA.contains(middle()); }

  /// The row that would take a tap on the item's middle, if any would. Planes let taps through.
  const Row* tapThief() const {
    for (const auto& [row, fromScene] : _inFront) {
      const Point point = transformed(fromScene, middle());
      if (row->kind != Row::Kind::Plane && row->box().contains(point))
        return row;
      if (row->kind == Row::Kind::Item && CORNER_SQUARE.contains(point))
        return row;
    }
    return nullptr;
  }

  /// How much of `ink` shows, how much of it lies behind solid parts of nearer planes or past the edge of the
  /// play area, and the row that hides most of the rest.
  struct Coverage {
    double shown = 0, tucked = 0;
    const Row* cover = nullptr;
  };

  Coverage uncovered(const std::vector<Point>& ink) const {
    double shown = 0, tucked = 0;
    std::vector<double> hidden(_inFront.size());
    for (const Point own : ink) {
      const Point point = transformed(_matrix, own);
      double light = PLAY_AREA.contains(point) ? 1 : 0;
      bool behindScenery = light == 0;
      for (size_t i = 0; i < _inFront.size() && (light > 0 || !behindScenery); ++i) {
        const double alpha = _inFront[i].alphaAt(point);
        hidden[i] += light * alpha;
        light -= light * alpha;
        behindScenery = behindScenery || (_inFront[i].row->kind == Row::Kind::Plane && alpha >= SOLID);
      }
      shown += light;
      tucked += behindScenery ? 1 : 0;
    }
    const auto worst = std::ranges::max_element(hidden);
    const bool covered = worst != hidden.end() && *worst > 0;
    return {shown / double(ink.size()), tucked / double(ink.size()),
            covered ? _inFront[worst - hidden.begin()].row : nullptr};
  }

private:
  struct Obstacle {
    const Row* row;
    cairo_matrix_t fromScene;

    double alphaAt(Point inScene) const {
      const Point point = transformed(fromScene, inScene);
      if (row->picture)
        return row->picture->alphaAt(point);
      return row->box().contains(point) ? 1 : 0;
    }
  };

  Point middle() const { return transformed(_matrix, _item.box().middle()); }

  const Row& _item;
  cairo_matrix_t _matrix;
  std::vector<Obstacle> _inFront;
};

std::vector<Point> sampleInk(const Row& item) {
  const auto points = item.inkPoints();
  std::vector<Point> samples;
  for (size_t i = 0; i < points.size(); i += 1 + points.size() / SAMPLES)
    samples.push_back(points[i]);
  return samples;
}

/// The bounds of the whole picture, shadow and all, as its row places it.
Box placedBounds(const Row& item) {
  const Box box = item.box();
  Point low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  for (const Point corner : {Point{box.x, box.y}, Point{box.right(), box.y}, Point{box.x, box.bottom()},
                             Point{box.right(), box.bottom()}}) {
    const Point point = transformed(item.placement, corner);
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool findableZoomedIn(const Scene& scene, size_t index, const std::vector<Point>& ink) {
  const Box range = scene.dragRange();
  for (int down = 0; down <= DRAG_STEPS; ++down)
    for (int across = 0; across <= DRAG_STEPS; ++across) {
      const View view(
          {range.x + range.width * across / DRAG_STEPS, range.y + range.height * down / DRAG_STEPS});
      const Sighting sighting(scene, index, view);
      if (sighting.middleShows() && !sighting.tapThief() && sighting.uncovered(ink).shown >= LEAST_UNCOVERED)
        return true;
    }
  return false;
}

std::vector<std::string> auditItem(const Scene& scene, size_t index) {
  const Row& item = scene.rows[index];
  const auto ink = sampleInk(item);
  if (ink.empty())
    return {"is too faint to see"};

  std::vector<std::string> faults;
  const Box box = item.inkBox();
  // An item may reach in from a side; what lies past the edge counts as covered.
  if (box.middle().x < PLAY_AREA.x || box.middle().x > PLAY_AREA.right() || box.y < PLAY_AREA.y ||
      box.bottom() > PLAY_AREA.bottom())
    faults.push_back(fmt::format("leaves the play area: its ink spans x {:.1f} to {:.1f}, y {:.1f} to {:.1f}",
                                 box.x, box.right(), box.y, box.bottom()));

  const auto [least, most] = item.zoomOnly ? ZOOM_ONLY_SIZE : ORDINARY_SIZE;
  if (box.longerSide() < least - SIZE_TOLERANCE || box.longerSide() > most + SIZE_TOLERANCE)
    faults.push_back(fmt::format("measures {:.0f}, not {} to {}", box.longerSide(), least, most));
  // A picture that is never an ordinary item is drawn small enough to want zooming, its shadow included.
  if (const double withShadow = placedBounds(item).longerSide();
      item.zoomOnlyEverywhere && withShadow > ZOOM_ONLY_SIZE.most)
    faults.push_back(
        fmt::format("measures {:.0f} with its shadow, over {}", withShadow, ZOOM_ONLY_SIZE.most));

  const Sighting zoomedOut(scene, index, View());
  const auto coverage = zoomedOut.uncovered(ink);
  if (coverage.shown < LEAST_UNCOVERED)
    faults.push_back(fmt::format("is only {} % uncovered{}", std::floor(coverage.shown * 100),
                                 coverage.cover ? ", behind " + coverage.cover->name : ""));
  if (item.zoomOnly && coverage.tucked < LEAST_TUCKED)
    faults.push_back(fmt::format("lies in the open zoomed out: scenery hides {} % of it, not {} %",
                                 std::floor(coverage.tucked * 100), LEAST_TUCKED * 100));

  if (item.zoomOnly) {
    if (!findableZoomedIn(scene, index, ink))
      faults.emplace_back("is hidden or cannot be tapped in every zoomed view");
  } else if (const Row* thief = zoomedOut.tapThief()) {
    faults.push_back("loses a tap on its middle to " + thief->name);
  }
  return faults;
}

} // namespace

std::vector<std::string> audit(const Scene& scene) {
  std::vector<std::string> faults;
  for (size_t i = 0; i < scene.rows.size(); ++i) {
    const Row& row = scene.rows[i];
    if (!row.picture)
      faults.push_back(row.name + " has no picture");
    else if (row.kind == Row::Kind::Item)
      for (const auto& fault : auditItem(scene, i))
        faults.push_back(row.name + " " + fault);
  }
  return faults;
}

} // namespace bake
