#pragma once

#include "game/flow/constants.hpp"
#include "game/hidden_object/panel/hint_display.hpp"
#include "game/hidden_object/panel/slot_item.hpp"
#include "game/ui/base_scene.hpp"
#include "game/ui/timer_text_field.hpp"

#include <algorithm>

namespace game {

/// The strip along the bottom of a hidden-object scene or a memory game: what is still to be found, the
/// hint button with its pearls, the time, and the pause and music buttons. Its owner adds it to the game's
/// root and destroys it.
class PanelHo final : public BaseScene {
public:
  using Entries = std::vector<rt::Ref<rt::DisplayObject>>;

  static constexpr int SLOT_COUNT = 3;
  static constexpr std::string_view HINT_BUTTON = "hint_btn";

  /// The panel that was built last; null once it has been freed.
  static PanelHo* instance() { return _instance.get(); }

  /// One picture or text for each of the `NUMBER_HO_ITEMS` things to find: the first three fill the slots
  /// and the others wait. The frenzy and memory types have neither slots nor entries.
  PanelHo(HoType hoType, Entries entries);
  /// In timed play this stops the clock.
  void destroy() override;

  /// Scores a find in a slot, and moves the first waiting entry into it.
  void setPanelItemOff(int slot);
  void setMemoryPanelItemOff();
  /// Takes the hint button through its used state; it recharges while there are pearls.
  void disableHint();
  /// Starts the bar and the clock text afresh, and with them the clock.
  void refreshTimeBar(int seconds);
  /// Shows a score in place of the pearl count, until that next changes.
  void showScore(std::string_view score);
  /// This panel has no skip button, and its score does not move.
  void setSkiipVis(bool /*visible*/) {}
  void animScoreFieldUp() {}

  /// Null in untimed play.
  TimerTextField* timerTextField() const { return _timerTextField.get(); }
  void setTimerTextField(rt::Ref<TimerTextField> clockText) { _timerTextField = std::move(clockText); }
  /// The entries still to be found.
  const Entries& hoItemArr() const { return _hoItemArr; }
  void setHoItemArr(Entries entries) { _hoItemArr = std::move(entries); }

  /// The frenzy counter is the only place. These throw for any other, and on a panel without it.
  void updateMultiItemText(int place, std::string_view text);
  rt::Point placePos(int place) const;
  void invertPlaces();
  static void centreInPlace(rt::DisplayObject& entry);

private:
  void setUp() override;
  void graphicsAdded() override;
  void btnClick(rt::DisplayObject& button) override;

  void fillSlots();
  void dropTimeBar();
  void countFind(int points);
  void showItemsLeft();
  void onPearlTaken();
  void showPearls();

  static rt::Weak<PanelHo> _instance;

  HoType _hoType;
  Entries _hoItemArr;
  int _currentItems;
  std::vector<rt::Ref<SlotItem>> _slotsVec;
  std::vector<rt::Ref<rt::Sprite>> _placesArr;
  rt::Ref<HintDisplay> _hint;
  rt::Ref<BaseTimeBar> _levelTimeBar;
  rt::Ref<TimerTextField> _timerTextField;
};

/// Takes the element at `found` out of a list whose first three are in the slots. The first that waits, if
/// any, takes its position; the answer is whether one did.
template <class T>
bool moveUp(std::vector<T>& list, typename std::vector<T>::iterator found) {
  const bool waiting = std::ssize(list) > PanelHo::SLOT_COUNT;
  if (waiting)
    std::iter_swap(found, list.begin() + PanelHo::SLOT_COUNT);
  list.erase(waiting ? list.begin() + PanelHo::SLOT_COUNT : found);
  return waiting;
}

} // namespace game
