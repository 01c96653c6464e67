/*
 * Tallies a mission's map points into stars, score and completion. Score and completion read the
 * first four entries of a point's arrays, `IMAGES` to `ANAGRAM`.
 */
#include "game/flow/game_info.hpp"

#include <algorithm>
#include <numeric>

namespace game {
namespace {

/// The object-list types that count towards a point's score and its completion.
constexpr int COUNTED_TYPES = 4;

} // namespace

// Marks of {0, 0, 1, 0, 0, 0, 0} give index 2, which is `WORDS`; the enum's order must therefore
// match the array's.
HoType SceneInfo::listType() const {
  const auto marked = std::ranges::find(hoType, 1);
  return marked == hoType.end() ? HoType::IMAGES : static_cast<HoType>(marked - hoType.begin());
}

void GameInfo::resetStoryMode() {
  sceneInfo = {};
  boughtItem.clear();
  currentLookVec.clear();
  standardRewardVideo = false;
}

int GameInfo::getTotalStars() const {
  int total = 0;
  for (const SceneInfo& point : sceneInfo)
    total += point.starsNum;
  return total;
}

std::int64_t GameInfo::getTotalScore() const {
  std::int64_t total = 0;
  // The 64-bit `total` is also the start value, which makes `accumulate` add in 64 bits rather
  // than in `int`.
  for (const SceneInfo& point : sceneInfo)
    total = std::accumulate(point.score.begin(), point.score.begin() + COUNTED_TYPES, total);
  return total;
}

// One point that lacks one of the four marks is enough for false.
bool GameInfo::isCompleted() const {
  return std::ranges::all_of(sceneInfo, [](const SceneInfo& point) {
    return std::count(point.hoType.begin(), point.hoType.begin() + COUNTED_TYPES, 1) == COUNTED_TYPES;
  });
}

std::optional<int> GameInfo::miniGamePoint() const {
  for (int point = 0; point < Constants::SCENE_NUMBERS; ++point)
    if (sceneInfo[point].gameType != MiniGame::NONE)
      return point;
  return std::nullopt;
}

} // namespace game
