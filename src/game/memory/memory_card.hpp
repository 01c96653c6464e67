#pragma once

#include "runtime/display/bitmap.hpp"
#include "runtime/display/sprite.hpp"

namespace game {

/// Face down, face up, or for a set of cards some of each.
enum class CardState { Averse, Reverse, Mixed };

/// One card of the memory game: an item's picture on a plate, under a cover. It raises ITEM_TAKEN on itself
/// when it is clicked.
class MemoryCard final : public rt::Sprite {
public:
  /// The index of a card that is no target.
  static constexpr int NO_TARGET = 999;

  explicit MemoryCard(rt::Ref<rt::Picture> picture);
  void destroy() override;

  void addListener();
  void removeListener();
  /// Fades out the glow that a click gave it.
  void hideFilter();
  /// Turns it over.
  void changeGraphic();
  /// Nothing once the card is destroyed.
  std::optional<CardState> getActualStat() const;

  const rt::Ref<rt::Picture>& picture() const { return _texture->picture(); }
  /// The card's position among the targets still to find.
  int index() const { return _index; }
  void setIndex(int index) { _index = index; }
  /// Whether the card is a target.
  bool active() const { return _active; }
  void setActive(bool active) { _active = active; }
  bool isTaken() const { return _isTaked; }
  /// A taken card fades away and takes no more clicks.
  void setTaken(bool taken);

private:
  void onClick();

  bool _isTaked = false;
  bool _active = false;
  int _index = NO_TARGET;
  rt::Ref<rt::Sprite> _bgk;
  rt::Ref<rt::Bitmap> _texture;
  rt::Ref<rt::Bitmap> _glowFrame;
  rt::Ref<rt::Sprite> _averseGraph;
};

using Cards = std::vector<rt::Ref<MemoryCard>>;

} // namespace game
