#include "game/flow/save_data.hpp"

#include "game/flow/game_manager.hpp"
#include "game/game_fixture.hpp"
#include "runtime/io/disk.hpp"
#include "runtime/io/local_store.hpp"

namespace game {
namespace {

TEST(SaveData, KeepsEachDifficultysRecordOverARestart) {
  const test::TempDir device;
  std::optional<GameInfo> saved;
  {
    test::GameApp app({.dataDir = device.path()});
    saved = test::missionRecord(7, MiniGame::MEMORY);
    saved->sceneInfo[2].starsNum = 3;
    saved->scoreStoryMode = static_cast<std::uint32_t>(-40);
    saved->currentMode = "story";
    saved->boughtItem = {4'000'000'000};
    saved->currentLookVec = {rt::Record{{"hat", 1}}};
    SaveData::saveData(*saved);
  }

  test::GameApp app({.dataDir = device.path()});
  app.start();
  EXPECT_EQ(gameInfo(), saved);
  EXPECT_EQ(globals().SCORE_POINTS, -40);
  globals().DIFFICULT_LEVEL = DifficultLevel::NORMAL;
  EXPECT_FALSE(SaveData::loadData());
}

TEST(SaveData, ARecordThatTheGameCannotHaveWrittenIsUnreadable) {
  test::GameApp app;
  SaveData::saveData(test::missionRecord(7));
  rt::Record& store = rt::LocalStore::open("Brinmoor0").data();
  const std::string sound = store["saveData"].toJson();

  const std::pair<const char*, const char*> damages[] = {
      {R"("GameInfo")", R"("SceneInfo")"},
      {R"("starsNum":0)", R"("starsNum":4)"},
      {R"("starsNum":0)", R"("starsNum":-1)"},
      {R"("starsNum":0)", R"("starsNum":"1")"},
      {R"("hoType":[1,)", R"("hoType":[)"},
      {R"("sceneInfo":[)", R"("sceneInfo":[{},)"},
      {R"("gameType":0)", R"("gameType":-1)"},
      {R"("gameType":0)", R"("gameType":3)"},
      {R"("currentMission":7)", R"("currentMission":7.5)"},
      {R"("currentMission":7)", R"("currentMission":2147483647)"},
      {R"("stsrsToComplete":9)", R"("stsrsToComplete":16)"},
      {R"("showEmailScreen")", R"("other")"}};
  for (const auto& [from, to] : damages) {
    store.set("saveData", rt::Value::fromJson(rt::replaceFirst(sound, from, to)));
    EXPECT_FALSE(SaveData::loadData()) << to;
  }
  store.set("saveData", rt::Value::fromJson(sound));
  EXPECT_TRUE(SaveData::loadData());
}

TEST(SaveData, TheGameGoesOnWhenNothingCanBeWritten) {
  test::GameApp app;
  rt::writeFileAtomically(app.dataDir() / "stores", "a file where the folder should be");
  app.startStory(test::missionRecord(16));
  app.tapOn({.name = "onMenu"});
  EXPECT_TRUE(app.shows({.className = "Menu"}));
  EXPECT_EQ(gameInfo().currentMission, 16);
}

} // namespace
} // namespace game
