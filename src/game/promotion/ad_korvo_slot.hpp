#pragma once

#include "game/promotion/ad_korvo_data.hpp"
#include "game/promotion/ad_korvo_native_button.hpp"

namespace game {

/// A tile of the carousel: one game's picture, title, genre and play button.
class AdKorvoSlot final : public rt::Sprite {
public:
  using Handler = AdKorvoNativeButton::Handler;

  static constexpr double GAME_GRAPHIC_SIZE = 164;
  static constexpr double SLOT_WIDTH = 435;

  /// The tile stays empty until the game's pictures are there.
  void setContent(rt::Ref<const AdKorvoData> data);
  /// What the play button does for a game that has no web address.
  void setPlayNowHandler(Handler playNowHandler) { _playButtonHandler = std::move(playNowHandler); }
  /// Empties the tile, which stays in its column.
  void clear();

private:
  void build();
  void addCaptions();
  void onPlay() const;

  rt::Ref<const AdKorvoData> _currentData;
  rt::Task _onAssetsLoading;
  Handler _playButtonHandler;
};

} // namespace game
