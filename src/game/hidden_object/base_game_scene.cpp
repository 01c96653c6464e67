/*
 * Handles the taps that hidden-object scenes have in common: zoom on a double tap, penalties for
 * wrong taps, and hints paid for in pearls. Derived scenes fill _itemArr and _hoItemArr, create
 * _panel and override the hooks. When they find nothing left to do, finishGameScene turns the time
 * left into points and posts SCENE_FINISHED.
 */
#include "game/hidden_object/base_game_scene.hpp"

#include "game/flow/event_manager.hpp"
#include "game/flow/time_manager.hpp"
#include "game/hidden_object/effects/bad_click.hpp"
#include "game/hidden_object/screens/ho_tutorials.hpp"
#include "runtime/platform/application.hpp"

namespace game {
namespace {

constexpr int FREE_TAPS = 3;
constexpr int PENALTY_POINTS = 10;
constexpr int PENALTY_SECONDS = 5;

} // namespace

BaseGameScene::BaseGameScene() : _view(rt::make<SceneView>(*this)) {
  rt::application().setGestureMode(true);
}

void BaseGameScene::destroy() {
  _view->destroy();
  _hoItemArr.clear();
  for (const auto& item : std::exchange(_itemArr, {}))
    item->destroy();
  BaseScene::destroy();
}

// Without a parent the && stops early, so the flag stays set for a later try.
void BaseGameScene::showMsgBox() {
  if (parent() && std::exchange(globals().isFirstPlay, false))
    parent()->add<TutorialOnZoom>(/*timer=*/true, /*clickThis=*/true);
}

void BaseGameScene::createScene(const rt::Xml& layout) {
  BaseScene::createScene(layout);
  listenOnce(this, rt::Event::ADDED_TO_STAGE, &BaseGameScene::isAdded);
  setDoubleClickEnabled(true);
  listen(this, rt::PointerEvent::DOUBLE_CLICK, &BaseGameScene::onDouble);
}

void BaseGameScene::isAdded() {
  if (globals().gameMode != GameMode::STORY && !globals().isCasual())
    listen(this, rt::PointerEvent::CLICK, &BaseGameScene::graphicClick);
}

void BaseGameScene::onHitClick() {
  BaseItem* item = getItem();
  if (!item || globals().PEARLS_COUNT == 0)
    return;
  --globals().PEARLS_COUNT;
  if (_view->isEnlarged())
    setZoomed(false);
  // isHide() is read after zooming out, because setZoomed puts hidden items back into hiding.
  item->showHint(item->isHide());
  hintUsed();
}

bool BaseGameScene::allItemTaken() const {
  return _hoItemArr.empty() && (globals().isCasual() || !TimeManager::getInstance().isStop());
}

// 40 seconds on the clock give 41 points, and a clock at -1 gives none.
void BaseGameScene::finishGameScene() {
  const TimerTextField* clockText = _panel->timerTextField();
  globals().TIME_TO_POINTS = clockText ? clockText->sTime() + 1 : 0;
  bus().post(CustomEvents::SCENE_FINISHED, this);
}

// Clicks counted on the way to the double tap are forgiven, so zooming brings no penalty nearer.
void BaseGameScene::onDouble() {
  stopWaves();
  forgiveWrongTaps();
  setZoomed(_view->isZoomedOut());
}

void BaseGameScene::setZoomed(bool zoomed) {
  if (zoomed)
    _view->zoomIn(mousePosition());
  else
    _view->zoomOut();
  for (const auto& item : _hoItemArr)
    if (item->wasHided())
      item->setHide(!zoomed);
}

// The fourth wrong tap costs and starts the count again. The score stops at zero: 25 becomes 15,
// and 7 becomes 0.
void BaseGameScene::graphicClick() {
  if (++_badClick <= FREE_TAPS)
    return;
  forgiveWrongTaps();
  add<BadClick>(true)->setPosition(mousePosition());
  globals().SCORE_POINTS = std::max(globals().SCORE_POINTS, PENALTY_POINTS) - PENALTY_POINTS;
  _panel->showScore(std::to_string(globals().SCORE_POINTS));
  if (TimerTextField* clockText = _panel->timerTextField())
    clockText->setSTime(clockText->sTime() - PENALTY_SECONDS);
}

} // namespace game
