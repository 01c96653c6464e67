#pragma once

#include "game/flow/constants.hpp"
#include "runtime/core/value.hpp"

#include <array>
#include <cstdint>

namespace game {

enum class MiniGame { NONE = -1, SWAP_PUZZLE, MEMORY, MATCH_THREE };

/// One map point of the current mission.
struct SceneInfo {
  using ByHoType = std::array<int, Constants::HO_TYPES_COUNT>;

  /// The first type that `hoType` marks; pictures when it marks none.
  HoType listType() const;

  bool isEnable = false;
  /// A 1 marks the point's object-list type.
  ByHoType hoType{};
  ByHoType score{};
  bool isMsg = false;
  /// The best stars earned here in this mission.
  int starsNum = 0;
  MiniGame gameType = MiniGame::NONE;

  friend bool operator==(const SceneInfo&, const SceneInfo&) = default;
};

/// The saved game of one difficulty.
struct GameInfo {
  /// Clears the map points and the free star; the mission's number, its target and the score stay.
  void resetStoryMode();
  void resetMatchMode() { matchThreeCount = 0; }
  void resetArcadeMode() { matchThreeCount = 0; }

  /// The stars of the map points, without the free one.
  int getTotalStars() const;
  std::int64_t getTotalScore() const;
  bool isCompleted() const;
  /// The first point that holds a mini-game.
  std::optional<int> miniGamePoint() const;

  std::array<SceneInfo, Constants::SCENE_NUMBERS> sceneInfo;
  std::array<SceneInfo, Constants::CASUAL_SCENE_NUM> casualSceneInfo;
  /// The level of the match mode.
  int matchThreeCount = 0;
  bool isFinishedCasualNormal = false;
  int currentSceneNum = globals().CURRENT_SCENE_NUM;
  /// The story's score; a negative one is held wrapped.
  std::uint32_t scoreStoryMode = 0;
  std::optional<std::string> currentMode;
  int currentNum = 0;
  std::uint32_t score = 0;
  /// Counted from 0.
  int currentMission = 0;
  /// The mission's star target; 0 until a mission has been drawn.
  int stsrsToComplete = 0;
  int gameMode = 0;
  /// The mission's free star has been granted.
  bool standardRewardVideo = false;
  bool showEmailScreen = true;
  std::vector<std::uint32_t> boughtItem;
  rt::List currentLookVec;

  friend bool operator==(const GameInfo&, const GameInfo&) = default;
};

} // namespace game
