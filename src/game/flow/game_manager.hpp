#pragma once

#include "game/flow/game_info.hpp"

#include <set>

namespace game {

class PauseScreen;

/// Holds the saved game of the current difficulty, and pauses timed play when the game is paused.
class GameManager final : public rt::Object {
public:
  static GameManager& instance() { return rt::single<GameManager>(); }

  /// Starts the sounds and the popup handler, and loads the record.
  void init();
  void destroy() override;

  GameInfo& gameInfo() { return _gameInfo; }
  /// Given nothing, takes a fresh record.
  void setGameInfo(std::optional<GameInfo> record) { _gameInfo = std::move(record).value_or(GameInfo()); }
  /// Takes the stored record of the current difficulty, or a fresh one when there is none. A saved game that
  /// is there but cannot be read is told to the player, once until it has been read.
  void load();
  /// Saves the record. The first failure is told to the player, and the next only after a save that
  /// worked.
  void save();
  /// Raises a map point's stars to those just earned, and saves, when they are more than it has.
  void recordStars(int sceneNum, int stars);

  void resetStoryMode() { _gameInfo.resetStoryMode(); }
  void resetMatchMode() { _gameInfo.resetMatchMode(); }
  /// The arcade mode keeps no progress.
  void resetArcadeMode() {}
  /// Whether the point is marked with one of the first four object-list types.
  bool checkSceneIsOneComplete(int sceneNum = 0) const;

  /// The pause popup that this manager opened, while it is shown; otherwise null.
  PauseScreen* pause() const;

  /// For a game without a host to tell it: pauses when the application is deactivated, and falls silent
  /// when it exits.
  void followApplication();

private:
  friend struct rt::Factory;
  GameManager() = default;

  void onPausing();
  void onResumed();
  void onExit();
  void onDeactivate();

  GameInfo _gameInfo;
  rt::Weak<PauseScreen> _pause;
  bool _toldUnsaved = false;
  std::set<DifficultLevel> _toldUnreadable;
};

/// The record of the current difficulty.
inline GameInfo& gameInfo() {
  return GameManager::instance().gameInfo();
}

/// Whether the map point being played has no stars yet, which is when a mini-game explains itself.
inline bool isFirstVisit() {
  return gameInfo().sceneInfo.at(static_cast<std::size_t>(globals().CURRENT_SCENE_NUM)).starsNum == 0;
}

} // namespace game
