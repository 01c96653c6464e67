/*
 * Paints a draw list in bands of cell rows that are shared among workers. Each band is gone
 * through twice: from the front, to find where each item shows and to close the cells that it
 * hides, and then from the back, to paint. The strokes between the two passes point into the list,
 * which must not change meanwhile. Other functions here thin out a list and find the cells in
 * which two lists differ.
 */
#include "runtime/render/compositor.hpp"

#include "runtime/render/painter.hpp"
#include "runtime/render/workers.hpp"

#include <algorithm>
#include <ranges>
#include <unordered_map>

namespace rt {
namespace {

/// Where an item shows.
struct Stroke {
  const DrawItem* item;
  Matrix toImage;
  std::vector<PixelRect> areas;
};

/// Also takes from `open` the cells that the item hides.
Stroke planStroke(const DrawItem& item, const PixelRect& bounds, Cells& open) {
  const Footprint footprint(item);
  const PixelRect range = Cells::under(bounds);
  RectangleJoiner joiner;
  for (int row = range.top; row < range.bottom; ++row) {
    for (int column = range.left; column < range.right; ++column) {
      // A closed cell was either not chosen or is hidden by an item nearer the front.
      if (!open.has(column, row))
        continue;
      const PixelRect cell = open.pixelsOf(column, row);
      const Opacity opacity = footprint.opacityOf(cell);
      if (opacity != Opacity::Clear)
        joiner.add(cell.intersected(bounds));
      // The item's own area is already recorded, so closing the cell shuts out just the items
      // below it.
      if (opacity == Opacity::Opaque)
        open.set(column, row, false);
    }
  }
  return {&item, footprint.toImage(), joiner.finish()};
}

// An image whose map has no inverse is skipped, as it cannot be sampled. An upright image repeats
// its edge pixels, so that its border does not fade; a tilted one must leave the corners of its
// bounds empty.
void paint(cairo_t* context, const Stroke& stroke) {
  const DrawItem& item = *stroke.item;
  if (!item.image)
    setSourceColor(context, item.color);
  else if (stroke.toImage.inverse())
    setSourceSurface(context, item.image->pixels(), stroke.toImage,
                     isUpright(item.placement) ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE, item.smoothed);
  else
    return;

  for (const PixelRect& area : stroke.areas)
    addRectangle(context, area.toRect());
  // All areas form one clip for a single paint. The clip is reset afterwards, or it would narrow
  // the next stroke.
  cairo_clip(context);
  cairo_paint_with_alpha(context, item.alpha);
  cairo_reset_clip(context);
}

void compositeBand(const DrawList& items, Surface& target, Cells& open, const PixelRect& band) {
  std::vector<Stroke> strokes;
  for (const DrawItem& item : std::views::reverse(items))
    if (const PixelRect bounds = item.bounds.intersected(band); !bounds.isEmpty())
      strokes.push_back(planStroke(item, bounds, open));

  std::optional<Painter> painter;
  for (const Stroke& stroke : std::views::reverse(strokes)) {
    if (stroke.areas.empty())
      continue;
    // A context that has failed, on a picture of an absurd scale, would ignore all that follows.
    if (!painter || cairo_status(*painter) != CAIRO_STATUS_SUCCESS)
      painter.emplace(target);
    paint(*painter, stroke);
  }
}

} // namespace

void composite(const DrawList& items, Surface& target, Cells cells) {
  // Most pixels are painted about twice.
  shareOut(cells.rows(), 2 * cells.area(), [&](int begin, int end) {
    const PixelRect band{0, begin * Cells::SIDE, target.width(), end * Cells::SIDE};
    // Bands share no row of cells, so workers can close cells in the same vector without touching
    // each other's bytes. The last band may reach past the target and is cut.
    compositeBand(items, target, cells, band.intersected(target.rect()));
  });
}

Surface composite(DrawList items, const PixelRect& area) {
  for (DrawItem& item : items) {
    // Bounds and placement move together: for an area that starts at 100, an item at 130 comes to
    // lie at 30.
    item.bounds = item.bounds.moved(-area.left, -area.top);
    item.placement = item.placement.then(Matrix::translation(-area.left, -area.top));
  }
  Surface target(area.width(), area.height());
  composite(items, target, Cells(target.rect(), true));
  return target;
}

void dropHidden(DrawList& items) {
  if (items.size() < 2)
    return;
  // A screen covers with a few large pictures; looking for small ones would cost more than it saves.
  constexpr std::size_t MOST_COVERS = 4;
  // If the first item measures 1920 by 1080, a cover needs at least 259200 pixels.
  const std::int64_t smallestCover = items.front().bounds.area() / 8;
  std::vector<PixelRect> covers;
  DrawList kept;
  // Goes from the front to just before the first item. An item is dropped when a single cover
  // contains it; two covers that hide it jointly do not count.
  for (auto item = items.rbegin(); item != std::prev(items.rend()); ++item) {
    if (std::ranges::any_of(covers, [&](const PixelRect& cover) { return cover.contains(item->bounds); }))
      continue;
    if (covers.size() < MOST_COVERS && item->bounds.area() >= smallestCover &&
        Footprint(*item).opacityOf(item->bounds) == Opacity::Opaque)
      covers.push_back(item->bounds);
    kept.push_back(std::move(*item));
  }
  kept.push_back(std::move(items.front()));
  std::ranges::reverse(kept);
  items = std::move(kept);
}

Cells damageBetween(const DrawList& before, const DrawList& after, const PixelRect& target) {
  std::unordered_map<DrawKey, const DrawItem*, DrawKey::Hash> unmatched(before.size());
  for (const DrawItem& item : before)
    unmatched.emplace(item.key, &item);

  Cells damage(target, false);
  const DrawItem* lastMatch = before.data();
  for (const DrawItem& item : after) {
    const auto earlier = unmatched.find(item.key);
    // A match must also keep its place in the order. If A, B, C becomes B, A, C, then B and C
    // match, while A lies before the last match and is repainted.
    if (earlier != unmatched.end() && earlier->second >= lastMatch && *earlier->second == item) {
      lastMatch = earlier->second;
      unmatched.erase(earlier);
    } else {
      damage.add(item);
    }
  }
  // What is left has vanished, changed or moved in the order. Its old place is damaged too,
  // besides the new one added above.
  for (const auto& [key, item] : unmatched)
    damage.add(*item);
  return damage;
}

} // namespace rt
