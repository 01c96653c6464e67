#pragma once

#include "runtime/core/single.hpp"
#include "runtime/core/value.hpp"

#include <limits>
#include <string>

namespace game {

/// How the item panel shows the things to find.
enum class HoType { IMAGES, SHAPES, WORDS, ANAGRAM, FRENZY, NEGATIVE, MEMORY };

/// The value is also the digit in the name of the difficulty's saved game.
enum class DifficultLevel { CASUAL, NORMAL, EXPERT };

enum class GameMode { STORY, ARCADE, MATCH_THREE };

/// The game's tuning values, and the state that controllers and scenes share while it runs. That state is
/// reached through `globals()` and is never stored.
struct Constants {
  static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

  static constexpr double SCENE_WIDTH = 1024;
  static constexpr double SCENE_HEIGHT = 600;
  /// Where a full-screen picture, 768 high, stands so that its middle rows fill the play area.
  static constexpr double FULL_SCREEN_Y = -84;
  static constexpr double MAP_WIDTH = 1024;
  static constexpr double MAP_HEIGHT = 768;
  static constexpr double ZOOM_SCALE_MIN = 1;
  static constexpr double ZOOM_SCALE_MAX = 2;
  static constexpr double WAVES_PLAN1_SCALE = 1.015;
  static constexpr double WAVES_PLAN2_SCALE = 1.03;
  static constexpr double WAVES_PLAN3_SCALE = 1.05;

  /// Points on the map.
  static constexpr int SCENE_NUMBERS = 10;
  static constexpr int CASUAL_SCENE_NUM = 10;
  static constexpr int MAX_STARS = 3;
  static constexpr int HO_TYPES_COUNT = 7;
  /// Seconds from the last find to the scene's end, and of the hint button's refill.
  static constexpr double TIME_TO_NEXT = 1;
  static constexpr double HINT_DELAY = 3;
  /// Stands before the count of items left on the frenzy panel.
  static constexpr std::string_view FRENZY_TEXT = "";
  /// Stands before the path of every data file.
  static constexpr std::string_view APPLICATION_URL = "";

  // Match-three.
  static constexpr int COL_COUNT = 8;
  static constexpr int ROW_COUNT = 7;
  static constexpr double MAX_GEM_WIDTH = 82;
  static constexpr double MAX_GEM_HEIGHT = 81;
  static constexpr int MATH_COUNT = 3;
  static constexpr int ARROW_BOMB_SPECIAL_COUNT = 4;
  static constexpr int DOUBLE_ARROW_BOMB_SPECIAL_COUNT = 5;
  static constexpr double DROP_TIME = 0.5;

  // The swap puzzle's offset.
  static constexpr int SHIFT_X = 0;
  static constexpr int SHIFT_Y = 46;

  // The memory game: cards to a guess, and seconds for which they lie face up at first.
  static constexpr int CLICKED_COUNT = 3;
  static constexpr double ReverseTime = 5;

  /// A whole number from `min` to `max`, both included. Every draw of the game comes from here.
  static int getRandom(double min, double max);
  /// A deep copy of plain data.
  static rt::Value cloneArr(const rt::Value& source) { return rt::Value::fromJson(source.toJson()); }

  bool isCasual() const { return DIFFICULT_LEVEL == DifficultLevel::CASUAL; }
  bool isNormal() const { return DIFFICULT_LEVEL == DifficultLevel::NORMAL; }
  /// Adds to `SCORE_POINTS`, which wraps like the 32 bits that it is stored in.
  void addScore(int points);

  DifficultLevel DIFFICULT_LEVEL = DifficultLevel::CASUAL;
  GameMode gameMode = GameMode::STORY;
  std::string LANGUAGE = "en-US";
  /// Music and effects.
  bool IS_SOUND = true;
  bool IS_SFX = true;

  // What the story sets before it builds a scene.
  int CURRENT_SCENE_NUM = 0;
  HoType HO_TYPE = HoType::IMAGES;
  int NUMBER_HO_ITEMS = 12;
  int GAME_TIME = 120;

  /// The story's total, and the points of the running scene that have not joined it yet.
  int SCORE_POINTS = 0;
  int TEMP_SCORE_POINTS = 0;
  /// The seconds that were left when the last scene ended.
  int TIME_TO_POINTS = 0;

  /// Noted by the running scene: its item panel's height, and the scale of a match-three background.
  double PANEL_HEIGHT = UNSET;
  double BG_SCALE_X = UNSET;
  double BG_SCALE_Y = UNSET;

  double CURRENT_ZOOM_SCALE = 1;
  int PEARLS_COUNT = 1;
  /// The zoom hint has not been shown in this run.
  bool isFirstPlay = true;
  int MATCH_GAME_TIME = 100;
  /// The swap puzzle's grid.
  int COL_NUM = 4;
  int ROW_NUM = 4;
};

inline Constants& globals() {
  return rt::single<Constants>();
}

} // namespace game
