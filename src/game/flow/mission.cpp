/*
 * Turns a mission number into limits and fills a game record with random points that fit them. The
 * record is reset first, then gets its star target and its points, and each point is marked as
 * taken before the next is drawn.
 */
#include "game/flow/mission.hpp"

namespace game {
namespace {

constexpr int POINTS_PER_MISSION = 5;
constexpr int CASUAL_TARGET = 13;

// Draws again until it hits a point that is not enabled, so the record must have at least one
// left.
SceneInfo& drawFreePoint(GameInfo& record) {
  while (true) {
    SceneInfo& point = record.sceneInfo[Constants::getRandom(0, Constants::SCENE_NUMBERS - 1)];
    if (!point.isEnable)
      return point;
  }
}

HoType drawListType(int mission) {
  // Starting from the one excluded type makes the loop draw at least once.
  HoType type = HoType::FRENZY;
  while (type == HoType::FRENZY)
    type = static_cast<HoType>(Constants::getRandom(0, Constants::HO_TYPES_COUNT - 1));
  // Anagrams are too hard for a first mission.
  return type == HoType::ANAGRAM && mission == 0 ? HoType::IMAGES : type;
}

} // namespace

MissionRules MissionRules::of(int mission) {
  if (mission == 0)
    return {.lowestTarget = 7, .highestTarget = 9, .seconds = 240};
  if (mission > 40)
    return {.lowestTarget = 13, .highestTarget = 15, .seconds = 80};
  // Mission 5 gives a rise of 1, hence 10 to 12 stars in 120 seconds; mission 40 gives 4, hence 13
  // to 15.
  const int rise = (mission + 5) / 10;
  return {.lowestTarget = 9 + rise, .highestTarget = 11 + rise, .seconds = mission <= 2 ? 180 : 120};
}

void drawMission(GameInfo& record, DifficultLevel difficulty) {
  record.resetStoryMode();
  const MissionRules rules = MissionRules::of(record.currentMission);
  record.stsrsToComplete = difficulty == DifficultLevel::CASUAL
                               ? CASUAL_TARGET
                               : Constants::getRandom(rules.lowestTarget, rules.highestTarget);

  for (int drawn = 1; drawn <= POINTS_PER_MISSION; ++drawn) {
    SceneInfo& point = drawFreePoint(record);
    // Keeps later draws off this point, so the five are distinct.
    point.isEnable = true;
    point.hoType[static_cast<int>(drawListType(record.currentMission))] = 1;
    if (drawn == POINTS_PER_MISSION)
      point.gameType =
          static_cast<MiniGame>(Constants::getRandom(0, static_cast<int>(MiniGame::MATCH_THREE)));
  }
}

} // namespace game
