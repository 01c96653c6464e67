#pragma once

#include "game/hidden_object/panel/place_item_time_bar.hpp"

namespace game {

/// One of the panel's three slots: it raises an entry into view and runs that entry's countdown.
class SlotItem final : public rt::Sprite {
public:
  SlotItem();
  void destroy() override;

  void addItem(rt::Ref<rt::DisplayObject> item, bool isProgressBar = true);
  /// Lets the entry float away, and drops its countdown.
  void removeItem();
  /// A slot looks the same whether it is active or not.
  void activateSlot() {}

  /// Null while the slot is empty.
  const rt::Ref<rt::DisplayObject>& item() const { return _item; }
  /// What a find is worth now; nothing without a countdown.
  int getItemScore() const { return _timeProgressBar ? _timeProgressBar->currentStart() : 0; }

private:
  void dropBar();

  rt::Ref<rt::DisplayObject> _item;
  rt::Ref<PlaceItemTimeBar> _timeProgressBar;
};

} // namespace game
