/*
 * Runs the play on the board: a clearing step of the grid is widened by the specials it sets off,
 * counted gem by gem, and then checked for the win. The listening task doubles as the sign that
 * play is on. A win and a skip both cancel it, so whichever comes first shuts out the other.
 */
#include "game/match_three/scenes.hpp"

#include "game/flow/game_manager.hpp"
#include "game/flow/sounds.hpp"
#include "game/flow/time_manager.hpp"
#include "game/match_three/special_rules.hpp"
#include "game/screens/tutorials.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/tween/tween.hpp"

namespace game {
namespace {

constexpr rt::Point GRID_POSITION{365, 57};
constexpr rt::Point SKIP_POSITION{40, 510};
constexpr rt::Point PAUSE_POSITION{55, 550};
constexpr int TIME_GEM_SECONDS = 5;
constexpr double POINTS_PER_GEM = 0.5;
constexpr int SECONDS_LEFT_AFTER_SKIP = 1;
constexpr double BLUR_SECONDS = 0.8;
constexpr rt::BlurFilter FINAL_BLUR{.blurX = 10, .blurY = 10};

} // namespace

bool Scene::endPlay() {
  const bool wasPlaying = _counting.isActive();
  _counting.cancel();
  return wasPlaying;
}

void Scene::addGrid() {
  _grid = add<Grid>();
  _grid->setPosition(GRID_POSITION);
  _counting = listen(*_grid, CustomEvents::DESTROY_GEMS, &Scene::onDestroyGems);
}

void Scene::onDestroyGems(CustomEvents& event) {
  // The event carries a pointer, so the areas appended here also reach the owner of the lists.
  PlaceLists& lists = *event.data<PlaceLists*>();
  // By index: the area of a special joins the lists, and may hold a special in its turn.
  for (std::size_t i = 0; i < lists.size(); ++i) {
    // A special is earned before one is fired, and the list is counted as it came, since a fired
    // area is counted in its own turn.
    checkSpecial(lists[i]);
    count(lists[i]);
    // Firing takes the special off its gem. An area that holds the same gem therefore can't fire
    // it again, and the loop ends.
    if (PlaceList area = fireFirstSpecial(*_grid, lists[i]); !area.empty())
      lists.push_back(std::move(area));
  }
  Sounds::playEffect(Sounds::GEMS_CLEARED);
  if (checkResolved())
    win();
}

void Scene::count(const PlaceList& list) {
  // Goes by entries, and each listed cell must still hold its gem.
  for (const auto& place : list) {
    countGem(place->gem()->type());
    if (place->gem()->pasiveType() == PassiveType::Time)
      time().setCurrentTime(time().currentTime() + TIME_GEM_SECONDS);
  }
}

void Scene::win() {
  endPlay();
  Constants& shared = globals();
  // With 60 current points, 30 are added to the score.
  shared.SCORE_POINTS = rt::toInt(shared.SCORE_POINTS + POINTS_PER_GEM * currentPoints());
  TimeManager::getInstance().stopTime();
  tween(this, BLUR_SECONDS).blur(FINAL_BLUR).then([this] { gameSceneFinished(); });
  if (shared.isNormal())
    shared.TEMP_SCORE_POINTS = time().currentTime();
}

void StoryModeScene::createRestGraph() {
  const auto skipBtn = add<Button>(rt::library().picture("button_bg"), false);
  skipBtn->addText("Skip", "skipTxt", {.size = 28, .color = 0xFFFFFF});
  skipBtn->setPosition(SKIP_POSITION);
  listen(skipBtn, rt::PointerEvent::CLICK, &StoryModeScene::skip);

  Scene::createRestGraph();
  if (isFirstVisit())
    add<MathTutorial>();
}

void StoryModeScene::skip() {
  // After a win this stops the skip, so a click during the blur can't finish the scene a second
  // time.
  if (!endPlay())
    return;
  time().setCurrentTime(SECONDS_LEFT_AFTER_SKIP);
  gameSceneFinished();
}

void MatchModeScene::createRestGraph() {
  const auto pauseBtn = add<Button>(rt::library().picture("pause_btn"));
  pauseBtn->setName("onPause");
  pauseBtn->setPosition(PAUSE_POSITION);
  Scene::createRestGraph();
}

} // namespace game
