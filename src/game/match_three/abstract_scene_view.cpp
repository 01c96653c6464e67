/*
 * Builds a match-three scene in two stages: setUp starts only the background load, and the board,
 * goal rows and time bar are made once the pictures arrive. From then on countGem moves each
 * matching goal and its counter forward together, paired by index. The time limit and the time
 * left at the end go out through the shared globals.
 */
#include "game/match_three/abstract_scene_view.hpp"

#include "game/flow/event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/match_three/match_three_data_manager.hpp"
#include "runtime/display/bitmap.hpp"
#include "runtime/display/stage.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

constexpr rt::Point FIRST_ICON{50, 45};
constexpr double ICON_GAP = 10;
constexpr double COUNTER_GAP = 15;
constexpr rt::Color REACHED_COLOR = 0x006600;
constexpr rt::Point TIME_BAR_POSITION{30, 465};

/// The taller a gem's picture, the more its icon is shrunk.
double iconScale(double pictureHeight) {
  // A picture 80 pixels high is drawn at 0.9 - 0.1 = 0.8 of its size. The result reaches zero at
  // 720, so pictures must stay well below that.
  return 0.9 - pictureHeight / 800;
}

std::string counterText(const Goal& goal) {
  return fmt::format("{}/{}", goal.progress, goal.count);
}

} // namespace

AbstractSceneView::AbstractSceneView(std::vector<Goal> toComplete, TimeRow time, bool showStars)
    : _toComplete(std::move(toComplete)), _timeArr(time), _showStars(showStars) {
  // checkStarsInButton subtracts the time left from this value to get the playing time.
  globals().MATCH_GAME_TIME = time.limit;
}

void AbstractSceneView::setUp() {
  // The listener must be in place before the load starts, because a list in which no entry has a
  // url raises IMGS_LOADED within the call.
  listenOnce(_loadManager, CustomEvents::IMGS_LOADED, [this](CustomEvents& event) {
    addBackground(event.data<LoadManager::Pictures>());
    graphicsAdded();
  });
  const rt::Value& scenes = MatchThreeDataManager::instance().sceneJson()["scenes"];
  _loadManager->loadImgsVector(scenes["scene1"]["deco"].list());
}

void AbstractSceneView::destroy() {
  _loadManager->destroy();
  // The loop runs over a copy, so a child that leaves the list while it is destroyed cannot upset
  // the iteration.
  for (const auto& child : std::vector(children()))
    child->destroy();
  IScene::destroy();
}

void AbstractSceneView::checkStarsInButton(int sceneNum) {
  // With a limit of 120 and 45 seconds left, the playing time is 75.
  const int playingTime = globals().MATCH_GAME_TIME - time().currentTime();
  GameManager::instance().recordStars(sceneNum, globals().isNormal() ? _timeArr.starsFor(playingTime)
                                                                     : Constants::MAX_STARS);
}

void AbstractSceneView::createRestGraph() {
  _time = add<TimeProgressBar>();
  _time->setPosition(TIME_BAR_POSITION);
  // The bar is hidden rather than left out, since checkStarsInButton reads the clock in every
  // mode.
  _time->setVisible(!globals().isCasual());
}

void AbstractSceneView::countGem(std::string_view kind) {
  // The loop does not stop at the first match, so two goals of one kind both advance. Progress is
  // not capped either: a counter may go from 3/3 to 4/3.
  for (std::size_t i = 0; i < _toComplete.size(); ++i) {
    Goal& goal = _toComplete[i];
    if (goal.kind != kind)
      continue;
    ++goal.progress;
    _counters[i]->updateText(counterText(goal));
    if (goal.isReached())
      _counters[i]->setTextColor(REACHED_COLOR);
  }
}

bool AbstractSceneView::checkResolved() const {
  return std::ranges::all_of(_toComplete, &Goal::isReached);
}

int AbstractSceneView::currentPoints() const {
  int points = 0;
  for (const Goal& goal : _toComplete)
    points += goal.progress;
  return points;
}

void AbstractSceneView::gameSceneFinished() {
  globals().TIME_TO_POINTS = globals().isNormal() ? time().currentTime() : 0;
  bus().post(CustomEvents::SCENE_FINISHED, this);
}

void AbstractSceneView::addBackground(const LoadManager::Pictures& pictures) {
  const rt::Stage& screen = rt::mainStage();
  for (const auto& picture : pictures) {
    const auto bitmap = rt::make<rt::Bitmap>(picture);
    // A picture at least as high as the screen is centred on the stage: at a stage height of 600,
    // one of 700 sits at -50.
    bitmap->setY(screen.height() > bitmap->height() ? Constants::FULL_SCREEN_Y
                                                    : (screen.stageHeight() - bitmap->height()) / 2);
    addChild(bitmap);
    // With several pictures, the scale of the last one stays in the globals.
    globals().BG_SCALE_X = bitmap->scaleX();
    globals().BG_SCALE_Y = bitmap->scaleY();
  }
}

void AbstractSceneView::graphicsAdded() {
  addGrid();
  for (const Goal& goal : _toComplete)
    addGoal(goal);
  createRestGraph();
}

void AbstractSceneView::addGoal(const Goal& goal) {
  const auto& gems = MatchThreeDataManager::instance().gemsGraphics();
  const auto icon = add<rt::Bitmap>(MatchThreeDataManager::record(gems, goal.kind).graph);
  icon->setScale(iconScale(icon->height()));
  // The counters made so far give the row, and appending this one keeps _counters in step with
  // _toComplete, as countGem needs.
  const auto row = static_cast<double>(_counters.size());
  icon->setPosition(FIRST_ICON.x, FIRST_ICON.y + row * (icon->height() + ICON_GAP));

  const auto counter =
      add<Text>(counterText(goal), TextStyle{.size = 52, .color = 0xFFFFFF, .align = rt::Align::Left});
  // Growing about its centre, a longer count would run into the icon.
  counter->setAutoSize(Text::AutoSize::Left);
  counter->setPosition(icon->bounds().right() + COUNTER_GAP, icon->y());
  _counters.push_back(counter);
}

} // namespace game
