/*
 * Draws the map with its points, the stars earned at each, and a bar that sets the total against
 * the target. `createScene` collects the points in `_btnVec` through `prepareMainBtn`, and the
 * rest is built when the map reaches the stage. `_totalStars` decides the bar, the earned marker
 * and the next-mission button, which `showTotalStars` brings up to date together. A reward video
 * can add one star while the map is open.
 */
#include "game/screens/mapa_quest.hpp"

#include "game/flow/event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/wistrel_api_manager.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/tween/tween.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view NEXT_BUTTON = "onNextMission";
constexpr std::string_view FREE_STAR_BUTTON = "getFreeStar";
constexpr int SCENES_BEFORE_FREE_STAR = 3;
constexpr double SLIDE_SECONDS = 1;
/// How far the picture reaches beyond the play area on each side.
constexpr rt::Point DRAG_REACH{(Constants::MAP_WIDTH - Constants::SCENE_WIDTH) / 2,
                               (Constants::MAP_HEIGHT - Constants::SCENE_HEIGHT) / 2};

constexpr std::array<rt::Point, Constants::MAX_STARS> STAR_PLACES{{{18, 41}, {38, 17}, {56, 41}}};

constexpr int BAR_STARS = 15;
constexpr double BAR_Y = 560;
/// The markers start this far into the bar, and travel that much less than its width.
constexpr double MARKER_OFFSET = 21;
constexpr double MARKER_MARGIN = 100;
constexpr double EARNED_MARKER_Y = 544;
constexpr double TARGET_MARKER_Y = 499;
constexpr double MARKER_TEXT_Y = 12;
constexpr double MARKER_TEXT_SIZE = 30;
constexpr double TITLE_Y = 13;
constexpr double TITLE_SIZE = 36;

TextStyle lettering(double size) {
  return {.font = face::TIMES_BOLD,
          .size = size,
          .color = 0xFFFFCC,
          .filters = {rt::DropShadowFilter{.distance = 2, .blurX = 5, .blurY = 5}}};
}

} // namespace

/// A star with a number on it, which stands at that number along the bar.
class MapaQuest::Marker final : public rt::Sprite {
public:
  Marker(std::string_view art, double y) {
    setY(y);
    // The map's points lie just above the markers and must keep their taps.
    setInteractive(false);
    _star = add<rt::Bitmap>(rt::library().picture(art));
    _number = add<Text>("", lettering(MARKER_TEXT_SIZE));
  }

  void show(int stars, const BaseTimeBar& bar) {
    // For a bar at x = 0 that is 700 wide, 9 of 15 stars give 21 + 600 * 9 / 15 = 381. Both
    // markers use this rule, so they stand at the same x when the target is met exactly.
    setX(MARKER_OFFSET + bar.x() + (bar.width() - MARKER_MARGIN) * stars / BAR_STARS);
    _number->updateText(stars);
    // Centred after the text has changed, since the width depends on the digits.
    _number->setPosition((_star->width() - _number->width()) / 2, MARKER_TEXT_Y);
  }

private:
  rt::Ref<rt::Bitmap> _star;
  rt::Ref<Text> _number;
};

MapaQuest::MapaQuest(int starsToComplete, int scenesEnded)
    : _starsToComplete(starsToComplete), _scenesEnded(scenesEnded) {}

void MapaQuest::requestFreeStar() {
  // The button's visibility serves as the condition: `onAdded` works it out, and `grantFreeStar`
  // ends it.
  if (!part(FREE_STAR_BUTTON).visible())
    return;
  listenOnce(bus(), CustomEvents::REWARD_VIDEO_COMPLETE, &MapaQuest::grantFreeStar);
  WistrelAPIManager::instance().RequestRewardedVideo();
}

void MapaQuest::enableDrag() {
  listen(this, rt::PointerEvent::DOWN, &MapaQuest::onDragStart);
  listen(this, rt::PointerEvent::MOVE, &MapaQuest::onDrag);
}

void MapaQuest::setUp() {
  createScene(loadLayout("map"));
  // `prepareMainBtn` has filled the list by now. A gap has to stop the map here, because `onAdded`
  // dereferences each entry.
  if (std::ranges::count(_btnVec, nullptr) > 0)
    throw rt::Error("The map's layout lacks a point.");
  listenOnce(this, rt::Event::ADDED_TO_STAGE, &MapaQuest::onAdded);
}

rt::Ref<Button> MapaQuest::prepareMainBtn(const rt::Xml& asset) {
  auto button = BaseScene::prepareMainBtn(asset);
  // The button's `sceneNum` is its index, so the layout may list the points in any order. A number
  // outside the list throws.
  if (asset.attribute("name") == "enter_game_btn")
    _btnVec.at(button->sceneNum) = button;
  return button;
}

void MapaQuest::onAdded() {
  const GameInfo& record = gameInfo();
  // The free star is stored as a flag and belongs to no point, so it is added to the sum here.
  _totalStars = record.getTotalStars() + (record.standardRewardVideo ? 1 : 0);
  part(FREE_STAR_BUTTON)
      .setVisible(!record.standardRewardVideo && _scenesEnded == SCENES_BEFORE_FREE_STAR &&
                  WistrelAPIManager::instance().isStandardRewardVideoAvailable());

  for (const auto& button : _btnVec)
    setUpPoint(*button, record.sceneInfo[button->sceneNum]);
  addStarBar();
  addTitle();
  showTotalStars();
  tween(this, SLIDE_SECONDS).y(0);
}

void MapaQuest::setUpPoint(Button& button, const SceneInfo& point) {
  button.buttonData.gameType = button.name();
  for (int star = 0; star < point.starsNum; ++star)
    button.add<rt::Bitmap>(rt::library().picture("star"))->setPosition(STAR_PLACES.at(star));
  if (point.isEnable)
    return;
  // A locked point still exists as a button, since the list may have no gaps, but it is neither
  // seen nor tapped.
  button.setMouseEnabled(false);
  button.setVisible(false);
  button.setTexture(rt::library().picture("unactive_btn"));
}

void MapaQuest::addStarBar() {
  _progressBar = add<BaseTimeBar>(BaseTimeBar::Options{.frame = "mapaProgressFrame",
                                                       .background = "mapaProgressBackground",
                                                       .progressBarGraph = "mapaProgressProgress",
                                                       .start = BAR_STARS});
  centreAcross(*_progressBar, BAR_Y);
  // Both buttons are added again to lie above the bar, which was created after them.
  addChild(rt::ref(&part("onMenu")));
  addChild(rt::ref(&part(NEXT_BUTTON)));
  _currentStars = add<Marker>("currentStars", EARNED_MARKER_Y);
  // The target is fixed for the life of the map, so its marker is drawn once and not kept.
  add<Marker>("nexMissionStar", TARGET_MARKER_Y)->show(_starsToComplete, *_progressBar);
}

void MapaQuest::addTitle() {
  // Missions are numbered from 0, so mission 0 is shown as 1.
  const auto title =
      add<Text>(fmt::format("Mission: {}", gameInfo().currentMission + 1), lettering(TITLE_SIZE));
  centreAcross(*title, TITLE_Y);
}

void MapaQuest::showTotalStars() {
  _progressBar->redrawTimeBar(_totalStars);
  _currentStars->show(_totalStars, *_progressBar);

  const bool isWon = _totalStars >= _starsToComplete;
  auto& next = part<Button>(NEXT_BUTTON);
  // Transparency and the mouse setting change together, so that the button takes no taps while it
  // is unseen.
  next.setAlpha(isWon ? 1 : 0);
  next.setMouseEnabled(isWon);
  if (isWon && next.text())
    next.text()->setTextColor(0xFFFFFF);
}

void MapaQuest::grantFreeStar() {
  // Saved before the display changes, so that the star is already on record when the player sees
  // it.
  gameInfo().standardRewardVideo = true;
  GameManager::instance().save();
  ++_totalStars;
  part(FREE_STAR_BUTTON).setVisible(false);
  showTotalStars();
}

void MapaQuest::onDragStart(const rt::PointerEvent& event) {
  // Pressing at (400, 300) with the map at (50, 0) gives a grip of (350, 300). Moving to (420,
  // 300) then asks for (70, 0), so the map follows the pointer without a jump.
  _grip = event.stagePosition - position();
}

void MapaQuest::onDrag(const rt::PointerEvent& event) {
  // A pointer can also move without being pressed, and then `_grip` is left from an earlier drag.
  if (!event.buttonDown)
    return;
  const rt::Point wanted = event.stagePosition - _grip;
  // At 0 the picture reaches equally far on both sides, so at either limit its edge just meets the
  // edge of the play area.
  setPosition(std::clamp(wanted.x, -DRAG_REACH.x, DRAG_REACH.x),
              std::clamp(wanted.y, -DRAG_REACH.y, DRAG_REACH.y));
}

} // namespace game
