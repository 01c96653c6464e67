#pragma once

#include "game/promotion/ad_korvo_slot.hpp"

#include <span>

namespace game {

/// A column of the carousel, whose tiles show other games as the strip moves on.
class AdKorvoSlotsLayer final : public rt::Sprite {
public:
  static constexpr double LAYER_DISPLAY_OFFSET = 5;
  /// From the top of one tile to the top of the next.
  static constexpr double ROW_STEP = AdKorvoSlot::GAME_GRAPHIC_SIZE + 6 * LAYER_DISPLAY_OFFSET;

  explicit AdKorvoSlotsLayer(std::size_t slotCount);

  /// Gives tile i game i and handler i. A tile for which there is no game is emptied.
  void setContent(std::span<const rt::Ref<AdKorvoData>> datas,
                  std::span<const AdKorvoSlot::Handler> handlers);

private:
  std::vector<rt::Ref<AdKorvoSlot>> _slots;
};

} // namespace game
