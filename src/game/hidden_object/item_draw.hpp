#pragma once

#include "game/flow/constants.hpp"
#include "game/hidden_object/items/base_item.hpp"

namespace game {

/// Draws the items to find from those that are not active, without repetition; when there are too few,
/// all of them. A frenzy takes every item, in the list's order.
std::vector<rt::Ref<BaseItem>> drawItems(const std::vector<rt::Ref<BaseItem>>& items, int count,
                                         HoType hoType);

} // namespace game
