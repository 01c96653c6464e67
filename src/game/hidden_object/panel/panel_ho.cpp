/*
 * Keeps the panel's lists, counters and time bar in step while things are found. A find in a slot
 * adds its points to the global score, lowers `_currentItems` and brings a waiting entry into the
 * same slot; frenzy and memory finds only score and count. The hint dial is driven by the global
 * pearl count, both when a hint is used and when a pearl arrives. `setUp()` must have run before
 * the other methods, as it creates the texts, the slots and the hint that they reach for.
 */
#include "game/hidden_object/panel/panel_ho.hpp"

#include "game/flow/event_manager.hpp"
#include "game/hidden_object/panel/level_bar.hpp"
#include "game/ui/switch_button.hpp"
#include "runtime/tween/tween.hpp"

#include <fmt/format.h>

namespace game {
namespace {

constexpr rt::Point FIRST_SLOT{225, 513};
constexpr double SLOT_PITCH = 180;
constexpr double TIME_BAR_Y = 490;
constexpr rt::Point CLOCK_TEXT{465, TIME_BAR_Y};
constexpr rt::Point FRENZY_PLACE{512, 550};
constexpr double PLACE_WIDTH = 196;

constexpr int FRENZY_POINTS = 5;
constexpr int MEMORY_POINTS = 9;
constexpr double REFILL_DELAY = 0.4;
constexpr double PEARL_FADE_SECONDS = 0.4;

bool isTimed() {
  return !globals().isCasual() && globals().gameMode != GameMode::MATCH_THREE;
}

} // namespace

rt::Weak<PanelHo> PanelHo::_instance;

PanelHo::PanelHo(HoType hoType, Entries entries)
    : _hoType(hoType), _hoItemArr(std::move(entries)), _currentItems(globals().NUMBER_HO_ITEMS) {
  _instance = this;
}

void PanelHo::setUp() {
  // Comes first, since the `part()` calls below look up what the layout creates.
  createScene(loadLayout("panel"));
  if (isTimed())
    refreshTimeBar(globals().GAME_TIME);
  if (_hoType == HoType::FRENZY)
    _placesArr.emplace_back(add<rt::Sprite>())->setPosition(FRENZY_PLACE);
  else if (_hoType != HoType::MEMORY)
    fillSlots();

  part("frenzy").setVisible(_hoType == HoType::FRENZY);
  part<SwitchButton>("music_btn").setUpSwitch(globals().IS_SOUND, !globals().IS_SOUND);
  _hint = rt::make<HintDisplay>(rt::ref(&part<rt::Clip>("hint_UNACTIVE_btn")), rt::ref(&part(HINT_BUTTON)));
  showItemsLeft();
  showPearls();
  listen(bus(), CustomEvents::PEARL_TAKED, &PanelHo::onPearlTaken);
}

void PanelHo::destroy() {
  // Both this and the loop over the slots run before the base class takes the scene down.
  dropTimeBar();
  for (const auto& slot : _slotsVec)
    slot->destroy();
  _hint->destroy();
  BaseScene::destroy();
}

void PanelHo::setPanelItemOff(int slot) {
  if (_hoType == HoType::FRENZY) {
    countFind(FRENZY_POINTS);
    return;
  }
  SlotItem& place = *_slotsVec.at(slot);
  // Searched by the entry and not by the slot's number, since the two part ways once nothing
  // waits: after slot 0 is emptied from a list of three, the entry in slot 1 has index 0.
  const auto found = std::ranges::find(_hoItemArr, place.item());
  if (found == _hoItemArr.end())
    return;
  // Must come before `removeItem()`, which drops the countdown that the score is read from; after
  // it the score would be 0.
  countFind(place.getItemScore());
  place.removeItem();
  // With five entries and a find in slot 1, entry 3 moves to index 1 and entry 4 to index 3. So
  // `_hoItemArr[slot]` is the newcomer, and the other two slots keep their entries. `found` must
  // not be used after this call.
  if (moveUp(_hoItemArr, found))
    place.addItem(_hoItemArr[slot], globals().isNormal());
}

void PanelHo::setMemoryPanelItemOff() {
  countFind(MEMORY_POINTS);
}

void PanelHo::disableHint() {
  _hint->drain();
  // The delay leaves the dial time to play its draining before the refill takes over its frames.
  // Without pearls the button stays disabled until `onPearlTaken()` starts a refill.
  if (globals().PEARLS_COUNT > 0)
    _hint->refill(Constants::HINT_DELAY, REFILL_DELAY);
  showPearls();
}

void PanelHo::refreshTimeBar(int seconds) {
  // The old bar and clock text go first, so a restart never leaves two of them on the panel.
  dropTimeBar();
  _levelTimeBar = add<BaseTimeBar>(levelBarOptions(seconds));
  centreAcross(*_levelTimeBar, TIME_BAR_Y);
  _timerTextField = add<TimerTextField>(seconds);
  _timerTextField->setPosition(CLOCK_TEXT);
  _levelTimeBar->init();
}

void PanelHo::showScore(std::string_view score) {
  part<Text>("pearls").updateText(score);
}

void PanelHo::updateMultiItemText(int place, std::string_view text) {
  if (place < 0 || place >= std::ssize(_placesArr))
    throw rt::Error("The panel has no such place.");
  part<Text>("frenzy").updateText(text);
}

rt::Point PanelHo::placePos(int place) const {
  return _placesArr.at(place)->position();
}

void PanelHo::invertPlaces() {
  // Turns a channel value c into 255 - c, so 200 becomes 55.
  for (const auto& place : _placesArr)
    place->setColorTransform({-1, -1, -1, 255, 255, 255});
}

void PanelHo::centreInPlace(rt::DisplayObject& entry) {
  // An entry 96 wide gets x = (196 - 96) / 2 = 50.
  entry.setX((PLACE_WIDTH - entry.width()) / 2);
}

/// The boxes of the texts reach over the hint button, so they go into a layer that takes no input.
void PanelHo::graphicsAdded() {
  const auto labels = rt::make<rt::Sprite>();
  labels->setInteractive(false);
  // Walks a copy of the child list, because moving a text into the layer takes it out of the list
  // itself.
  for (const auto& child : std::vector(children()))
    if (std::dynamic_pointer_cast<Text>(child))
      labels->addChild(child);
  addChild(labels);
}

void PanelHo::btnClick(rt::DisplayObject& button) {
  bus().post(CustomEvents::BUTTON_CLICKED, button);
}

void PanelHo::fillSlots() {
  for (int i = 0; i < SLOT_COUNT; ++i) {
    const auto& slot = _slotsVec.emplace_back(add<SlotItem>());
    slot->setPosition(FIRST_SLOT.x + SLOT_PITCH * i, FIRST_SLOT.y);
    if (i < std::ssize(_hoItemArr))
      slot->addItem(_hoItemArr[i], globals().isNormal());
  }
}

void PanelHo::dropTimeBar() {
  if (const auto bar = std::exchange(_levelTimeBar, nullptr))
    bar->destroy();
  if (const auto clockText = std::exchange(_timerTextField, nullptr))
    clockText->destroy();
}

void PanelHo::countFind(int points) {
  globals().TEMP_SCORE_POINTS += points;
  --_currentItems;
  showItemsLeft();
}

void PanelHo::showItemsLeft() {
  part<Text>("items").updateText(_currentItems);
  part<Text>("frenzy").updateText(fmt::format("{} x {}", Constants::FRENZY_TEXT, _currentItems));
}

void PanelHo::onPearlTaken() {
  // Only the first pearl starts a refill here. While more are held, `disableHint()` starts it as
  // the hint is used.
  if (globals().PEARLS_COUNT == 1)
    _hint->refill(Constants::HINT_DELAY);
  showPearls();
}

void PanelHo::showPearls() {
  const int held = globals().PEARLS_COUNT;
  part<Text>("pearls").updateText(held);
  // With two pearls held the second shows and the third is hidden. The fade starts afresh on each
  // call, even for a pearl that was already in view.
  for (const auto& [key, shownFrom] : {std::pair{"thirdPearl", 3}, std::pair{"secondPearl", 2}}) {
    rt::DisplayObject& pearl = part(key);
    pearl.setVisible(held >= shownFrom);
    pearl.setAlpha(0);
    tween(pearl, PEARL_FADE_SECONDS).alpha(1);
  }
}

} // namespace game
