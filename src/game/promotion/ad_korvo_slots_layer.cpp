/*
 * Stacks a fixed number of tiles and hands each its game and handler by row.
 */
#include "game/promotion/ad_korvo_slots_layer.hpp"

namespace game {

AdKorvoSlotsLayer::AdKorvoSlotsLayer(std::size_t slotCount) {
  for (std::size_t row = 0; row < slotCount; ++row) {
    _slots.push_back(add<AdKorvoSlot>());
    _slots.back()->setY(static_cast<double>(row) * ROW_STEP);
  }
}

void AdKorvoSlotsLayer::setContent(std::span<const rt::Ref<AdKorvoData>> datas,
                                   std::span<const AdKorvoSlot::Handler> handlers) {
  for (std::size_t row = 0; row < _slots.size(); ++row) {
    // The handler is replaced even for a tile without a game, so that none stays behind from the
    // column shown before.
    _slots[row]->setPlayNowHandler(row < handlers.size() ? handlers[row] : nullptr);
    if (row < datas.size())
      _slots[row]->setContent(datas[row]);
    else
      _slots[row]->clear();
  }
}

} // namespace game
