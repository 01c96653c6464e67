/*
 * Checks the fixed rules of each mission number, then the random draw of a mission. Since a draw
 * is random, the second test repeats it and collects the values that turn up. Properties that must
 * hold every time are asserted inside the loop, and the collected sets are compared after it.
 */
#include "game/flow/mission.hpp"

#include "game/game_fixture.hpp"

#include <numeric>
#include <set>

namespace game {
namespace {

TEST(Mission, TargetsRiseAndTimeShrinksWithTheNumber) {
  // The columns are mission number, lowest target, highest target and seconds. Neighbouring
  // numbers such as 14 and 15, or 40 and 41, stand on both sides of a change.
  const std::array<int, 4> rows[] = {{0, 7, 9, 240},    {1, 9, 11, 180},   {2, 9, 11, 180},
                                     {3, 9, 11, 120},   {4, 9, 11, 120},   {5, 10, 12, 120},
                                     {14, 10, 12, 120}, {15, 11, 13, 120}, {35, 13, 15, 120},
                                     {40, 13, 15, 120}, {41, 13, 15, 80},  {900, 13, 15, 80}};
  for (const auto& row : rows) {
    const MissionRules rules = MissionRules::of(row[0]);
    EXPECT_EQ((std::array{row[0], rules.lowestTarget, rules.highestTarget, rules.seconds}), row);
  }
}

TEST(Mission, DrawsFivePointsOneMiniGameAndEveryListTypeThatIsAllowed) {
  test::GameApp app;
  for (const int mission : {0, 1}) {
    std::set<HoType> types;
    std::set<MiniGame> miniGames;
    std::set<int> targets;
    // One record serves all the rounds, so a draw must also clear what the previous one set.
    GameInfo record;
    record.currentMission = mission;
    for (int round = 0; round < 100; ++round) {
      drawMission(record, DifficultLevel::NORMAL);
      targets.insert(record.stsrsToComplete);
      for (const SceneInfo& point : record.sceneInfo) {
        // The list types are flags: an enabled point has exactly one set, a disabled point none.
        ASSERT_EQ(std::accumulate(point.hoType.begin(), point.hoType.end(), 0), point.isEnable ? 1 : 0);
        ASSERT_TRUE(point.isEnable || point.gameType == MiniGame::NONE);
        types.insert(point.listType());
        miniGames.insert(point.gameType);
      }
      ASSERT_EQ(std::ranges::count(record.sceneInfo, true, &SceneInfo::isEnable), 5);
      // One point carries the mini-game and nine have none.
      ASSERT_EQ(std::ranges::count(record.sceneInfo, MiniGame::NONE, &SceneInfo::gameType), 9);
    }
    EXPECT_EQ(targets, mission == 0 ? std::set({7, 8, 9}) : std::set({9, 10, 11}));
    // NONE is among the collected values, so four means three different mini-games.
    EXPECT_EQ(miniGames.size(), 4u);
    EXPECT_FALSE(types.contains(HoType::FRENZY));
    EXPECT_EQ(types.contains(HoType::ANAGRAM), mission > 0);
    EXPECT_EQ(types.size(), mission == 0 ? 5u : 6u);

    drawMission(record, DifficultLevel::CASUAL);
    // The casual target is the same for both missions.
    EXPECT_EQ(record.stsrsToComplete, 13);
  }
}

} // namespace
} // namespace game
