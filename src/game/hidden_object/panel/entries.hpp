#pragma once

#include "game/flow/constants.hpp"
#include "game/hidden_object/items/base_item.hpp"

namespace game {

/// How an object-list type shows an item that is to be found: as a word or a picture. Null for frenzy.
rt::Ref<rt::DisplayObject> makePanelEntry(const BaseItem& item, HoType hoType);

/// The text in lower case, with the inner letters of each word in a random order.
std::string anagramOf(std::string_view text);

} // namespace game
