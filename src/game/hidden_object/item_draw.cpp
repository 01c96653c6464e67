/*
 * Picks items at random by index and throws away picks that are active or already drawn, until it
 * has enough. It only chooses, and sets no item active itself.
 */
#include "game/hidden_object/item_draw.hpp"

#include <algorithm>
#include <span>

namespace game {
namespace {

using ItemSpan = std::span<const rt::Ref<BaseItem>>;

/// The arcade mode gives each list type twelve items of its own.
ItemSpan bandOf(ItemSpan items, HoType hoType) {
  constexpr std::size_t BAND_SIZE = 12;
  if (globals().gameMode != GameMode::ARCADE || hoType == HoType::MEMORY)
    return items;
  const std::size_t first = hoType == HoType::SHAPES ? 12 : hoType == HoType::WORDS ? 23 : 0;
  // The start is held within the list, so a short list gives a short or empty band: 20 items from
  // a start of 12 leave 8.
  const ItemSpan rest = items.subspan(std::min(first, items.size()));
  return rest.first(std::min(BAND_SIZE, rest.size()));
}

} // namespace

std::vector<rt::Ref<BaseItem>> drawItems(const std::vector<rt::Ref<BaseItem>>& items, int count,
                                         HoType hoType) {
  if (hoType == HoType::FRENZY)
    return items;

  const ItemSpan band = bandOf(items, hoType);
  // Asking for more than the band can supply would keep the loop below from ending. With 10 asked
  // for and 8 in the band, 3 of them active, 5 are drawn. An empty band gives 0 and is never
  // indexed.
  const auto wanted = std::min<std::ptrdiff_t>(count, std::ranges::count(band, false, &BaseItem::active));
  std::vector<rt::Ref<BaseItem>> drawn;
  while (std::ssize(drawn) < wanted) {
    const auto& item = band[Constants::getRandom(0, static_cast<double>(band.size() - 1))];
    if (!item->active() && std::ranges::find(drawn, item) == drawn.end())
      drawn.push_back(item);
  }
  return drawn;
}

} // namespace game
