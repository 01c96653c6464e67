/*
 * Leads the player through the story one mission at a time: a dialogue for the early ones, then
 * the map, a scene, its summary and the map again. A tap arrives in btnClick, openPoint splits the
 * point's label into _mode and _currentModeNum, and startHoScene ends in buildScene, at once or
 * when the match-three levels have loaded. Those two strings outlive the scene, so playing again
 * needs no new tap. Scores and the list type travel through globals(), and gameInfo() holds the
 * mission that setUp resumes.
 */
#include "game/flow/story_mode_controller.hpp"

#include "game/flow/game_manager.hpp"
#include "game/flow/mission.hpp"
#include "game/flow/scene_factory.hpp"
#include "game/flow/time_manager.hpp"
#include "game/match_three/match_three_data_manager.hpp"
#include "game/match_three/scenes.hpp"
#include "game/screens/base_cut_scene.hpp"
#include "game/screens/mapa_quest.hpp"
#include "game/screens/point_summary.hpp"
#include "game/screens/popups.hpp"
#include "game/screens/tutorials.hpp"
#include "runtime/core/runtime.hpp"

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::string_view HIDDEN_OBJECT_MODE = "ho";
constexpr std::string_view PUZZLE_MODE = "puz";
constexpr std::string_view MEMORY_MODE = "mem";
constexpr std::string_view MATCH_THREE_MODE = "math";
/// Has level data but no scene, and no mission gives it to a point.
constexpr std::string_view NUMBERS_MODE = "num";
/// In the order of `MiniGame`.
constexpr std::array MINI_GAME_MODES{PUZZLE_MODE, MEMORY_MODE, MATCH_THREE_MODE};

constexpr int MEMORY_GAME_CARDS = 12;
constexpr int EXTRA_SECONDS = 60;

// Labels the mini game's point so that openPoint can read it: the memory game at index 3 becomes
// "mem_4". The at() calls throw if the record holds a kind beyond those in MINI_GAME_MODES.
void markMiniGame(const MapaQuest& map) {
  if (const auto point = gameInfo().miniGamePoint()) {
    const auto kind = static_cast<std::size_t>(gameInfo().sceneInfo[*point].gameType);
    map.btnVec()[*point]->buttonData.gameType = fmt::format("{}_{}", MINI_GAME_MODES.at(kind), *point + 1);
  }
}

} // namespace

void StoryModeController::setUp() {
  GameInfo& record = gameInfo();
  // A record that was reset keeps its target but has no points left to resume.
  if (record.stsrsToComplete == 0 || !record.miniGamePoint())
    drawMission(record, globals().DIFFICULT_LEVEL);
  beginMission();
  globals().SCORE_POINTS = static_cast<int>(record.scoreStoryMode);
  globals().TEMP_SCORE_POINTS = 0;
  listen(bus(), CustomEvents::ADD_EXTRA_SECONDS, &StoryModeController::addExtraSeconds);
}

// Button names are tried first, and the label of a point last. map is null while another scene is
// shown, so a point opens from the map alone, and only by a button that is its direct child.
void StoryModeController::btnClick(const CustomEvents& event) {
  const std::string name = event.buttonName();
  const auto* button = event.object<Button>();
  auto* map = dynamic_cast<MapaQuest*>(currentScene());

  if (name == "getFreeStar" && map) {
    map->requestFreeStar();
  } else if (name == "onPlayAgainTime") {
    buildScene();
  } else if (name == "onLevelMenu") {
    TimeManager::getInstance().stopTime();
    closeScene();
    showMap();
  } else if (name == "onNextMission") {
    startNextMission();
  } else if (name == "onAreYouSure") {
    Main::instance().add<AreYouSure>();
  } else if (map && button && button->parent() == map && !button->buttonData.gameType.empty()) {
    openPoint(*button);
  }
}

// Cancels a wait left by an earlier tap, so that two quick taps on match-three points build one
// scene.
void StoryModeController::startHoScene() {
  BaseController::startHoScene();
  _levelData.cancel();
  auto& data = MatchThreeDataManager::instance();
  if (_mode == MATCH_THREE_MODE) {
    // Listens before the load begins, so that an INITED raised during the call is not missed.
    _levelData = listenOnce(data, CustomEvents::INITED, &StoryModeController::buildScene);
    data.loadSceneJson(MatchThreeDataManager::GEM_LEVELS);
  } else if (_mode == NUMBERS_MODE) {
    data.loadSceneJson(MatchThreeDataManager::NUMBER_LEVELS);
  } else {
    buildScene();
  }
}

// The order matters: a hidden-object scene works out its stars from TEMP_SCORE_POINTS while it is
// still the current scene, and the summary is given the same number, so it is cleared after both.
void StoryModeController::onSceneFinished() {
  Constants& state = globals();
  state.addScore(state.TEMP_SCORE_POINTS);
  ++_showStandardRewardVideoCount;
  closeScenePopups();
  TimeManager::getInstance().destroy();
  try {
    if (IScene* scene = currentScene())
      scene->checkStarsInButton(currentSceneNum());
  } catch (const std::exception&) {
    rt::rethrowIfFatal();
    // The summary is the only way on, so it opens with whatever stars the point has.
  }
  showPopup<PointSummary>(currentSceneNum(), state.TEMP_SCORE_POINTS);
  state.TEMP_SCORE_POINTS = 0;
  BaseController::onSceneFinished();
}

void StoryModeController::closeScene() {
  _levelData.cancel();
  BaseController::closeScene();
}

// The number goes up before beginMission, which picks the time and the dialogue by it.
void StoryModeController::startNextMission() {
  ++gameInfo().currentMission;
  closeScene();
  drawMission(gameInfo(), globals().DIFFICULT_LEVEL);
  beginMission();
}

void StoryModeController::beginMission() {
  const int mission = gameInfo().currentMission;
  _showStandardRewardVideoCount = 0;
  globals().GAME_TIME = MissionRules::of(mission).seconds;
  if (mission < BaseCutScene::DIALOGUE_COUNT)
    showDialogue();
  else
    showMap();
}

void StoryModeController::showDialogue() {
  const auto panel = Main::instance().add<BaseCutScene>();
  panel->currentDialog = gameInfo().currentMission;
  panel->showDialogScene();
  panel->playDialog();
  listenOnce(panel, CustomEvents::CUTSCENE_FINISHED, [this, finished = panel.get()] {
    finished->hideDialogScene();
    finished->destroy();
    showMap();
    if (gameInfo().currentMission == 0)
      Main::instance().add<StarsTutorial>();
  });
}

// Each showing makes a new map, so the mini game has to be marked again each time.
void StoryModeController::showMap() {
  const auto map = rt::make<MapaQuest>(gameInfo().stsrsToComplete, _showStandardRewardVideoCount);
  map->setY(Constants::FULL_SCREEN_Y);
  showScene(map);
  markMiniGame(*map);
}

// "puz_4" gives the mode "puz" and the number "4". A label without an underscore ends up whole in
// both, because npos + 1 wraps to 0.
void StoryModeController::openPoint(const Button& point) {
  const std::string& gameType = point.buttonData.gameType;
  const std::size_t separator = gameType.find('_');
  _mode = gameType.substr(0, separator);
  _currentModeNum = gameType.substr(separator + 1);
  setCurrentSceneNum(point.sceneNum);

  if (_mode == HIDDEN_OBJECT_MODE) {
    // For a memory list the point sets the number of items, which BaseHO::isAdded then leaves
    // alone.
    globals().HO_TYPE = gameInfo().sceneInfo.at(point.sceneNum).listType();
    if (globals().HO_TYPE == HoType::MEMORY)
      globals().NUMBER_HO_ITEMS = point.buttonData.memoCount;
  }
  startHoScene();
}

// Also serves playing again, with the mode of the last point opened; before the first one _mode is
// empty and nothing happens.
void StoryModeController::buildScene() {
  if (_mode.empty())
    return;
  closeScene();
  // Points of a scene that was lost or left must not count towards this one.
  globals().TEMP_SCORE_POINTS = 0;
  if (globals().isNormal())
    TimeManager::getInstance().startTime();
  try {
    showScene(makeSceneOfPoint());
  } catch (const std::exception& error) {
    rt::rethrowIfFatal();
    // The map made way for the scene, and the player must not be left with an empty screen.
    rt::reportError(
        fmt::format("The scene of point {} cannot be opened. {}", currentSceneNum() + 1, error.what()));
    TimeManager::getInstance().stopTime();
    closeScene();
    showMap();
  }
}

rt::Ref<IScene> StoryModeController::makeSceneOfPoint() const {
  if (_mode == MATCH_THREE_MODE) {
    const auto& levels = MatchThreeDataManager::instance().levels();
    const MatchThreeLevel& level = levels.at(Constants::getRandom(0, std::ssize(levels) - 1));
    return rt::make<StoryModeScene>(level.toComplete, level.time, /*showStars=*/true);
  }
  if (_mode == MEMORY_MODE) {
    globals().HO_TYPE = HoType::IMAGES;
    globals().NUMBER_HO_ITEMS = MEMORY_GAME_CARDS;
    return makeScene("Games.Memory_" + _currentModeNum);
  }
  // "puz" with "4" names Games.SwapPuzzle4, and "ho" with "3" names HO.SceneHO_3.
  return makeScene((_mode == PUZZLE_MODE ? "Games.SwapPuzzle" : "HO.SceneHO_") + _currentModeNum);
}

// The scene is granted its 60 seconds before the clock starts again, so the next tick comes after
// the grant.
void StoryModeController::addExtraSeconds() {
  if (IScene* scene = currentScene())
    scene->grantExtraSeconds(EXTRA_SECONDS);
  TimeManager::getInstance().startTime();
}

} // namespace game
