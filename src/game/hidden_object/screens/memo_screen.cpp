/*
 * Shows the things to remember in a grid for a limited time. `setUp()` makes one place per item,
 * and only then can `addItem()` fill them. The bar reports its end over the bus, and both that
 * event and the close button lead to `destroy()`.
 */
#include "game/hidden_object/screens/memo_screen.hpp"

#include "game/flow/constants.hpp"
#include "game/flow/event_manager.hpp"
#include "game/hidden_object/panel/level_bar.hpp"

namespace game {
namespace {

constexpr int SECONDS = 10;
constexpr double BAR_Y = 162;
constexpr double TITLE_Y = 92;

constexpr int PLACES_IN_ROW = 3;
constexpr rt::Point FIRST_PLACE{320, 225};
constexpr double LATER_ROWS_X = 327;
constexpr double SINGLE_ROW_Y = 361;
constexpr rt::Point PLACE_PITCH{157, 108};

} // namespace

void MemoScreenTimeBar::onTick() {
  // The base class ticks first, so that `hasEnded()` already takes this tick into account.
  BaseTimeBar::onTick();
  if (hasEnded())
    bus().post(CustomEvents::MEMO_SCREEN_TIME_END);
}

void MemoScreen::setUp() {
  createScene(loadLayout("memorise"));
  addPlaces(globals().NUMBER_HO_ITEMS);
  _timeBar = add<MemoScreenTimeBar>(levelBarOptions(SECONDS));
  centreAcross(*_timeBar, BAR_Y);
  _timeBar->init();
  const auto title =
      add<Text>("Remember visible items", TextStyle{.font = face::CALL, .size = 60, .color = 0x750000});
  centreAcross(*title, TITLE_Y);

  listen(bus(), CustomEvents::MEMO_SCREEN_TIME_END, &MemoScreen::destroy);
  listen(bus(), CustomEvents::BUTTON_CLICKED, [this](const CustomEvents& event) {
    if (event.buttonName() == "close_btn")
      destroy();
  });
}

void MemoScreen::destroy() {
  _timeBar->destroy();
  BaseScene::destroy();
}

void MemoScreen::addItem(rt::Ref<rt::DisplayObject> item, int index) {
  // `at()` throws for an index beyond the places that were made.
  _placesArr.at(index)->addChild(std::move(item));
}

void MemoScreen::addPlaces(int count) {
  // Exactly three items form a single row, set lower down. With six, item 4 is in row 1 and column
  // 1, at x = 327 + 157 = 484 and y = 225 + 108 = 333.
  const double top = count == PLACES_IN_ROW ? SINGLE_ROW_Y : FIRST_PLACE.y;
  for (int i = 0; i < count; ++i) {
    const int row = i / PLACES_IN_ROW;
    const double left = row == 0 ? FIRST_PLACE.x : LATER_ROWS_X;
    _placesArr.emplace_back(add<rt::Sprite>())
        ->setPosition(left + PLACE_PITCH.x * (i % PLACES_IN_ROW), top + PLACE_PITCH.y * row);
  }
}

} // namespace game
