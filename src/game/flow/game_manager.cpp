#include "game/flow/game_manager.hpp"

#include "game/flow/event_manager.hpp"
#include "game/flow/main.hpp"
#include "game/flow/save_data.hpp"
#include "game/flow/sounds.hpp"
#include "game/flow/time_manager.hpp"
#include "game/match_three/match_three_data_manager.hpp"
#include "game/screens/popups.hpp"
#include "game/ui/popup_manager.hpp"
#include "runtime/platform/application.hpp"

#include <algorithm>

namespace game {

void GameManager::init() {
  Sounds::addSoundsToLibrary();
  listen(bus(), CustomEvents::GAME_PAUSING, &GameManager::onPausing);
  listen(bus(), CustomEvents::GAME_RESUMED, &GameManager::onResumed);
  MatchThreeDataManager::instance().init();
  // Made now, so that it hears each tap before any controller does.
  PopupManager::instance();
  load();
  globals().SCORE_POINTS = static_cast<int>(_gameInfo.scoreStoryMode);
}

void GameManager::destroy() {
  if (!isDestroyed())
    Sounds::removeSounds();
  Object::destroy();
}

void GameManager::load() {
  setGameInfo(SaveData::loadData());
  const DifficultLevel difficulty = globals().DIFFICULT_LEVEL;
  if (!SaveData::isUnreadable())
    _toldUnreadable.erase(difficulty);
  else if (_toldUnreadable.insert(difficulty).second)
    after(0, [] { Main::instance().add<NotLoadedScreen>(); });
}

void GameManager::save() {
  if (SaveData::saveData(_gameInfo)) {
    _toldUnsaved = false;
    return;
  }
  // The player has been told that nothing is saved over a saved game that could not be read.
  if (SaveData::isUnreadable() || std::exchange(_toldUnsaved, true))
    return;
  // Once whatever the same tap builds is up, such as the score summary, so that nothing covers it.
  after(0, [] { Main::instance().add<NotSavedScreen>(); });
}

void GameManager::recordStars(int sceneNum, int stars) {
  int& best = _gameInfo.sceneInfo.at(sceneNum).starsNum;
  stars = std::min(stars, Constants::MAX_STARS);
  if (stars <= best)
    return;
  best = stars;
  save();
}

bool GameManager::checkSceneIsOneComplete(int sceneNum) const {
  const auto& marks = _gameInfo.sceneInfo.at(sceneNum).hoType;
  return std::any_of(marks.begin(), marks.begin() + static_cast<int>(HoType::FRENZY), std::identity());
}

PauseScreen* GameManager::pause() const {
  return _pause && _pause->parent() ? _pause.get() : nullptr;
}

void GameManager::followApplication() {
  listenOnce(rt::application(), rt::Application::EXITING, &GameManager::onExit);
  listen(rt::application(), rt::Application::DEACTIVATE, &GameManager::onDeactivate);
}

void GameManager::onPausing() {
  TimeManager& clock = TimeManager::getInstance();
  if (clock.isPause() || clock.isStop())
    return;
  clock.pauseTime();
  if (pause())
    return;
  try {
    _pause = Main::instance().add<PauseScreen>();
  } catch (const std::exception&) {
    rt::rethrowIfFatal();
    // Without its popup the player could never end the pause.
    clock.resumeTime();
  }
}

void GameManager::onResumed() {
  TimeManager::getInstance().resumeIfPaused();
}

void GameManager::onExit() {
  Sounds::stopSounds();
  SaveData::saveUnsaved();
  rt::application().exit();
}

void GameManager::onDeactivate() {
  bus().post(CustomEvents::GAME_PAUSING);
}

} // namespace game
