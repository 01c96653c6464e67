/*
 * Scrolls a strip of columns behind a fixed viewport and reuses a few column objects for a list of
 * any length. Once the arrow pictures are there, build() creates arrows, viewport and strip, and
 * the arrows and the pointer then move the strip. Its x runs from 0 down to lastPosition(), one
 * column being 435. Both kinds of movement call recycleColumns(), which keeps the deque,
 * _currentIndex and the columns on show in step.
 */
#include "game/promotion/ad_korvo_slots_container_x4.hpp"

#include "game/promotion/ad_korvo.hpp"
#include "runtime/display/bitmap.hpp"
#include "runtime/display/shape.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/tween/tween.hpp"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr const char* CONTAINER_X4_ARROW_LEFT = "arrow_left.png";
constexpr const char* CONTAINER_X4_ARROW_RIGHT = "arrow_right.png";

constexpr std::size_t ROWS = 2;
constexpr int VISIBLE_COLUMNS = 2;
constexpr int BUILT_COLUMNS = 4;
constexpr double COLUMN_WIDTH = AdKorvoSlot::SLOT_WIDTH;
constexpr double CONTAINER_WIDTH = 1024;
constexpr double CONTAINER_HEIGHT = AdKorvoSlotsLayer::ROW_STEP + AdKorvoSlot::GAME_GRAPHIC_SIZE;
constexpr double CONTAINER_DISPLAY_OFFSET = 5;
constexpr double ANIMATION_TIME = 0.2;
constexpr double VIEWPORT_WIDTH = COLUMN_WIDTH * VISIBLE_COLUMNS;
constexpr rt::Rect VIEWPORT{0, 0, VIEWPORT_WIDTH, CONTAINER_HEIGHT};

} // namespace

AdKorvoSlotsContainerX4::AdKorvoSlotsContainerX4(AdList adKorvoData,
                                                 std::vector<AdKorvoSlot::Handler> playNowHandlers)
    : _adKorvoData(std::move(adKorvoData)), _playNowHandlers(std::move(playNowHandlers)) {
  // One handler per game: missing ones become empty and surplus ones go. showColumn() relies on it
  // when it cuts both lists at the same offset.
  _playNowHandlers.resize(_adKorvoData.size());
  const std::string folder = AdKorvo::instance().getResourcePath();
  AdKorvo::instance().graphicsMgr().require(
      *this, {{folder, CONTAINER_X4_ARROW_LEFT}, {folder, CONTAINER_X4_ARROW_RIGHT}},
      bound(&AdKorvoSlotsContainerX4::build));
}

void AdKorvoSlotsContainerX4::build() {
  // The arrows are made first because the viewport takes its x from the left one, but they are
  // added after it and so come later among the children.
  _leftArrow = makeArrow(Side::Left);
  _rightArrow = makeArrow(Side::Right);
  buildViewport();
  addChild(_leftArrow);
  addChild(_rightArrow);
  scrollTo(0);
  // With two columns or fewer lastPosition() is 0 and there is nothing to drag.
  if (columnCount() > VISIBLE_COLUMNS)
    listen(_content, rt::PointerEvent::DOWN, &AdKorvoSlotsContainerX4::beginDrag);
}

rt::Ref<AdKorvoNativeButton> AdKorvoSlotsContainerX4::makeArrow(Side side) {
  const bool left = side == Side::Left;
  const auto picture =
      AdKorvo::instance().graphicsMgr().getAsset(left ? CONTAINER_X4_ARROW_LEFT : CONTAINER_X4_ARROW_RIGHT);
  // The arrows only scroll, so they ignore the connection and keep working offline.
  auto arrow = rt::make<AdKorvoNativeButton>(
      rt::make<rt::Bitmap>(picture), [this, side] { stepTowards(side); },
      /*enabled=*/true, /*listenForInternetStatus=*/false);
  arrow->setPosition(left ? CONTAINER_DISPLAY_OFFSET
                          : CONTAINER_WIDTH - arrow->width() - CONTAINER_DISPLAY_OFFSET,
                     (CONTAINER_HEIGHT - arrow->height()) / 2);
  return arrow;
}

void AdKorvoSlotsContainerX4::buildViewport() {
  _content = add<rt::Sprite>();
  _content->setX(_leftArrow->x() + _leftArrow->width() + 4 * CONTAINER_DISPLAY_OFFSET);
  _content->setScrollRect(VIEWPORT);
  // Unseen, it catches the presses between the tiles.
  _content->add<rt::Shape>(VIEWPORT, 0, 0);

  _container = _content->add<rt::Sprite>();
  for (int column = 0; column < std::min(columnCount(), BUILT_COLUMNS); ++column) {
    // Seven games give four columns, the last with a single tile. Such a short column is never
    // recycled: with more than four columns, the first four are all full and get two tiles each.
    const std::size_t gamesLeft = _adKorvoData.size() - static_cast<std::size_t>(column) * ROWS;
    _adKorvoLayers.push_back(_container->add<AdKorvoSlotsLayer>(std::min(gamesLeft, ROWS)));
    showColumn(*_adKorvoLayers.back(), column);
  }
}

void AdKorvoSlotsContainerX4::showColumn(AdKorvoSlotsLayer& layer, int column) const {
  // The column must be below columnCount(), so that the offset lies within the lists. The spans
  // run on to the end, and the layer takes as many entries as it has tiles.
  const std::size_t first = static_cast<std::size_t>(column) * ROWS;
  layer.setX(column * COLUMN_WIDTH);
  layer.setContent(std::span(_adKorvoData).subspan(first), std::span(_playNowHandlers).subspan(first));
}

int AdKorvoSlotsContainerX4::columnCount() const {
  // Rounds up, so that an odd game gets its own column: five games make (5 + 1) / 2 = 3.
  return static_cast<int>((_adKorvoData.size() + ROWS - 1) / ROWS);
}

void AdKorvoSlotsContainerX4::stepTowards(Side side) {
  // A repeated press towards the same side is ignored while the step runs; one towards the other
  // side replaces it.
  if (_step.isActive() && _stepSide == side)
    return;
  const double scrolled = -_container->x() / COLUMN_WIDTH;
  // A strip left between columns goes to the nearest edge on that side: from 1.3 left leads to 1
  // and right to 2. From exactly 1 they lead to 0 and 2.
  const double column = side == Side::Left ? std::ceil(scrolled) - 1 : std::floor(scrolled) + 1;
  const double x = std::clamp(-column * COLUMN_WIDTH, lastPosition(), 0.0);

  _step.cancel();
  _stepSide = side;
  // While the tween runs only the columns are updated; the arrows' visibility follows in the final
  // scrollTo().
  _step = tween(_container, ANIMATION_TIME)
              .x(x)
              .onUpdate(bound(&AdKorvoSlotsContainerX4::recycleColumns))
              .then([this, x] { scrollTo(x); });
}

void AdKorvoSlotsContainerX4::beginDrag(const rt::PointerEvent& event) {
  _pointerX = event.stagePosition.x;
  listen(_content, rt::PointerEvent::MOVE, &AdKorvoSlotsContainerX4::drag);
  // The release is awaited on the stage, as the pointer may have left the viewport by then.
  listenOnce(rt::mainStage(), rt::PointerEvent::UP, &AdKorvoSlotsContainerX4::endDrag);
}

void AdKorvoSlotsContainerX4::drag(const rt::PointerEvent& event) {
  const double x = event.stagePosition.x;
  // A step still running would go on setting x against the pointer.
  _step.cancel();
  // exchange() yields the previous pointer position and stores the new one, so a move from 300 to
  // 280 shifts the strip by -20.
  scrollTo(_container->x() + (x - std::exchange(_pointerX, x)));
}

void AdKorvoSlotsContainerX4::endDrag() {
  unlisten(_content, rt::PointerEvent::MOVE);
}

void AdKorvoSlotsContainerX4::scrollTo(double x) {
  _container->setX(std::clamp(x, lastPosition(), 0.0));
  _leftArrow->setVisible(_container->x() < 0);
  _rightArrow->setVisible(_container->x() > lastPosition());
  recycleColumns();
}

void AdKorvoSlotsContainerX4::recycleColumns() {
  const int scrolled = static_cast<int>(-_container->x() / COLUMN_WIDTH);
  // The first built column stops at columnCount() - 4. With seven columns the strip ends at -2175,
  // which is column 5, but the limit is 3, so columns 3 to 6 exist and 5 and 6 show.
  const int first = std::clamp(scrolled, 0, std::max(0, columnCount() - BUILT_COLUMNS));
  while (_currentIndex > first) {
    _adKorvoLayers.push_front(_adKorvoLayers.back());
    _adKorvoLayers.pop_back();
    showColumn(*_adKorvoLayers.front(), --_currentIndex);
  }
  // Going right, the leftmost layer becomes the new last one: from index 0 it takes column 4 + 0,
  // and the index then becomes 1. With four columns or fewer the index stays 0 and neither loop
  // runs.
  while (_currentIndex < first) {
    _adKorvoLayers.push_back(_adKorvoLayers.front());
    _adKorvoLayers.pop_front();
    showColumn(*_adKorvoLayers.back(), BUILT_COLUMNS + _currentIndex++);
  }
}

double AdKorvoSlotsContainerX4::lastPosition() const {
  // Five columns give -(5 - 2) * 435 = -1305; the max() keeps short lists at 0.
  return -std::max(0, columnCount() - VISIBLE_COLUMNS) * COLUMN_WIDTH;
}

} // namespace game
