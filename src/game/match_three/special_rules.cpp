/*
 * Decides which special a cleared list earns, and turns a special in the list into the cells it
 * hits. Both work on the gems still in their cells, so they must run before the cells are emptied.
 */
#include "game/match_three/special_rules.hpp"

#include "game/flow/constants.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr std::size_t ARROW_RUN = Constants::ARROW_BOMB_SPECIAL_COUNT;
constexpr std::size_t DOUBLE_ARROW_RUN = Constants::DOUBLE_ARROW_BOMB_SPECIAL_COUNT;

SpecialType specialEarnedBy(const PlaceList& list) {
  for (const PlaceList& stretch : stretchesOf(list)) {
    if (stretch.size() >= DOUBLE_ARROW_RUN)
      return SpecialType::DoubleArrow;
    // A run of exactly this length earns the arrow only when it makes up the whole list.
    if (stretch.size() == ARROW_RUN)
      return list.size() == ARROW_RUN ? SpecialType::Arrow : SpecialType::None;
  }
  return SpecialType::None;
}

} // namespace

void checkSpecial(const PlaceList& list) {
  const SpecialType earned = specialEarnedBy(list);
  if (earned == SpecialType::None)
    return;
  // Prefers the cell the player swapped, otherwise the last one. The mark waits there for the
  // cell's next gem.
  const auto swapped = std::ranges::find_if(list, &Place::gemChanged);
  (swapped != list.end() ? *swapped : list.back())->setSpecialType(earned);
}

PlaceList fireFirstSpecial(const Grid& grid, const PlaceList& list) {
  const auto holder = std::ranges::find_if(
      list, [](const auto& place) { return place->gem()->specialType() != SpecialType::None; });
  if (holder == list.end())
    return {};

  const Place& origin = **holder;
  PlaceList area;
  for (const Cell cell : firingArea(origin.gem()->specialDeco()->getState(), {origin.row(), origin.col()}))
    area.push_back(grid.placeAt(cell));
  // Comes after the area is worked out, because the direction is read from the gem's decoration.
  origin.gem()->setSpecialType(SpecialType::None);
  return area;
}

} // namespace game
