/*
 * Moves entries in and out of one slot, with a countdown beside them if asked. `item()` and the
 * score follow the current entry only, while one that is leaving lives on until its fade ends.
 */
#include "game/hidden_object/panel/slot_item.hpp"

#include "runtime/tween/tween.hpp"

namespace game {
namespace {

constexpr rt::Point ENTRY_MIDDLE{90, 46};
constexpr rt::Point BAR_POSITION{180, 2};
constexpr double MOVE_SECONDS = 0.4;
constexpr double FLOAT_HEIGHT = 50;

BaseTimeBar::Options countdownOptions() {
  return {.frame = "slot_time_bar_frame",
          .background = "slot_time_bar_background",
          .start = PlaceItemTimeBar::MOST_POINTS,
          .end = 3,
          .frequency = 2,
          .fill = {0, 80, 70, 7},
          .fillColor = 0x009933,
          .rotation = -90,
          .isTimeText = true};
}

} // namespace

SlotItem::SlotItem() {
  // An entry that floats away passes over the scene.
  setInteractive(false);
}

void SlotItem::destroy() {
  dropBar();
  removeChildren();
  Sprite::destroy();
}

void SlotItem::addItem(rt::Ref<rt::DisplayObject> item, bool isProgressBar) {
  _item = addChild(std::move(item));
  // Puts the middle of the bounds on `ENTRY_MIDDLE`, wherever the entry's origin lies. At (0, 0)
  // with its middle at (40, 20), it rests at (50, 26), having started one height below.
  const rt::Point restingPlace = _item->position() + ENTRY_MIDDLE - _item->bounds().center();
  _item->setPosition(restingPlace.x, restingPlace.y + _item->height());
  tween(_item, MOVE_SECONDS).y(restingPlace.y);

  if (isProgressBar) {
    _timeProgressBar = add<PlaceItemTimeBar>(countdownOptions());
    _timeProgressBar->setPosition(BAR_POSITION);
    _timeProgressBar->init();
  }
}

void SlotItem::removeItem() {
  // `_item` is cleared at once, so the next entry can come in while this one floats off. The
  // callback holds the old entry and removes that one, not its successor.
  if (const auto leaving = std::exchange(_item, nullptr))
    tween(leaving, MOVE_SECONDS).y(leaving->y() - FLOAT_HEIGHT).alpha(0).then([this, leaving] {
      removeChild(leaving);
    });
  dropBar();
}

void SlotItem::dropBar() {
  if (const auto bar = std::exchange(_timeProgressBar, nullptr))
    bar->destroy();
}

} // namespace game
