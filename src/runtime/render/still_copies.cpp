/*
 * Replaces large scaled pictures with copies already drawn at their final size. Entries pass from
 * one frame's map to the next by key, and those not met in a frame are dropped. Once an item has
 * stayed the same for long enough, a background task draws its copy, and the original is shown
 * until that is ready.
 */
#include "runtime/render/still_copies.hpp"

#include "runtime/render/compositor.hpp"
#include "runtime/render/workers.hpp"

namespace rt {
namespace {

constexpr std::int64_t FEWEST_PIXELS = 100'000;
constexpr std::int64_t MOST_PIXELS_IN_ALL = 8'000'000;
constexpr int FRAMES_TO_STAND_STILL = 6;

bool isWorthCopying(const DrawItem& item) {
  if (!item.image || item.bounds.area() < FEWEST_PIXELS)
    return false;
  const Surface& pixels = item.image->pixels();
  // A picture shown at its own size gains nothing from a copy.
  return item.placement.a != pixels.width() || item.placement.d != pixels.height();
}

std::shared_future<Ref<const Image>> startCopy(DrawItem item) {
  // The item's opacity is applied when the copy is shown; drawn in here too, 0.5 would become
  // 0.25.
  item.alpha = 1;
  const auto promise = std::make_shared<std::promise<Ref<const Image>>>();
  auto copy = promise->get_future().share();
  runInBackground([promise, item] {
    try {
      promise->set_value(std::make_shared<const Image>(composite({item}, item.bounds)));
    } catch (const std::exception&) {
      // Short of memory, the picture itself will do.
      promise->set_value(nullptr);
    }
  });
  return copy;
}

Ref<const Image> imageIfReady(const std::shared_future<Ref<const Image>>& copy) {
  // An empty future must not be waited on, so valid comes first.
  return copy.valid() && copy.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? copy.get()
                                                                                             : nullptr;
}

} // namespace

DrawList StillCopies::substitute(DrawList items) {
  auto earlier = std::exchange(_entries, {});
  std::int64_t room = MOST_PIXELS_IN_ALL;
  for (DrawItem& item : items) {
    if (!isWorthCopying(item) || item.bounds.area() > room)
      continue;
    room -= item.bounds.area();

    Entry& entry = _entries[item.key] = std::move(earlier[item.key]);
    // Compared before the image is replaced below, so the entry remembers the item as it came in.
    // Any change restarts the count and drops the copy.
    if (entry.item != item)
      entry = {item};
    // The sixth equal frame starts the copy. A failed one stays valid but holds null, so it is not
    // tried again while the item stands still.
    if (!entry.copy.valid() && ++entry.stillFrames == FRAMES_TO_STAND_STILL)
      entry.copy = startCopy(item);
    if (auto copy = imageIfReady(entry.copy)) {
      item.image = std::move(copy);
      item.placement = placementOver(item.bounds.toRect());
    }
  }
  return items;
}

} // namespace rt
