/*
 * Saves game records, damages or blocks the files under them, and checks what the game makes of
 * them at the next load. Each difficulty has a store of its own, a file named Brinmoor with a
 * number in the stores folder. Tests that span a restart keep the device folder outside the apps,
 * so that a second app finds the files of the first.
 */
#include "game/flow/save_data.hpp"

#include "game/flow/game_manager.hpp"
#include "game/game_fixture.hpp"
#include "runtime/io/disk.hpp"
#include "runtime/io/local_store.hpp"
#include "runtime/platform/application.hpp"

namespace game {
namespace {

TEST(SaveData, KeepsEachDifficultysRecordOverARestart) {
  const test::TempDir device;
  std::optional<GameInfo> saved;
  {
    // The inner scope ends this app before the next one starts on the same folder.
    test::GameApp app({.dataDir = device.path()});
    saved = test::missionRecord(7, MiniGame::MEMORY);
    saved->sceneInfo[2].starsNum = 3;
    // As an unsigned number -40 is 4294967256. After the restart it has to come back as -40 in the
    // score.
    saved->scoreStoryMode = static_cast<std::uint32_t>(-40);
    saved->currentMode = "story";
    // Too large for a signed 32-bit number, whose limit is 2147483647.
    saved->boughtItem = {4'000'000'000};
    saved->currentLookVec = {rt::Record{{"hat", 1}}};
    SaveData::saveData(*saved);
  }

  test::GameApp app({.dataDir = device.path()});
  app.start();
  EXPECT_EQ(gameInfo(), saved);
  EXPECT_EQ(globals().SCORE_POINTS, -40);
  globals().DIFFICULT_LEVEL = DifficultLevel::NORMAL;
  // Nothing was saved under this difficulty, so the other one's record must not appear.
  EXPECT_FALSE(SaveData::loadData());
}

TEST(SaveData, AGameWithoutAHostWritesAFailedSaveAsTheApplicationExits) {
  test::GameApp app;
  const auto file = app.dataDir() / "stores/Brinmoor1.json";
  // A folder in the place of the file makes the save fail.
  std::filesystem::create_directories(file);
  app.startStory(test::missionRecord(16));
  app.run([] { GameManager::instance().followApplication(); });
  app.tapOn({.name = "onMenu"});
  ASSERT_TRUE(app.waitFor({.className = "NotSavedScreen"}, 0.5));

  // With the way clear again, exiting has to write the record that could not be saved before.
  std::filesystem::remove(file);
  app.run([] { rt::application().exit(); });
  ASSERT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_EQ(rt::Value::fromJson(rt::readFile(file))["saveData"]["currentMission"].toInt(), 16);
}

TEST(SaveData, ARecordThatTheGameCannotHaveWrittenIsUnreadable) {
  test::GameApp app;
  SaveData::saveData(test::missionRecord(7));
  rt::Record& store = rt::LocalStore::open("Brinmoor0").data();
  const std::string sound = store["saveData"].toJson();

  // Each pair makes one change to a good record: a value just out of range, a wrong type, a list
  // that is too short or too long, or a renamed field. The stars of a point, for instance, may be
  // 0 to 3, so 4 and -1 are both refused.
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
    // Every case starts from the good text, so the damages do not add up.
    store.set("saveData", rt::Value::fromJson(rt::replaceFirst(sound, from, to)));
    EXPECT_FALSE(SaveData::loadData()) << to;
  }
  // The good text loads after the same trip through JSON, so the refusals above come from the
  // damage.
  store.set("saveData", rt::Value::fromJson(sound));
  EXPECT_TRUE(SaveData::loadData());
}

TEST(SaveData, ARecordThatReadsButIsUnusableIsKeptBesideTheNextSave) {
  const test::TempDir device;
  const auto file = device.path() / "stores/Brinmoor0.json";
  const auto copy = device.path() / "stores/Brinmoor0.json.damaged";
  {
    test::GameApp app({.dataDir = device.path()});
    SaveData::saveData(test::missionRecord(7));
  }
  const std::string sound = rt::readFile(file);
  // A valid point, so that adding it makes the number of points the one thing wrong.
  const std::string point = rt::Value::fromJson(sound)["saveData"]["sceneInfo"][0].toJson();

  const std::pair<std::string, std::string> damages[] = {
      {R"("starsNum":0)", R"("starsNum":4)"},
      {R"("sceneInfo":[)", R"("sceneInfo":[)" + point + ","},
      {R"("scoreStoryMode":0)", R"("scoreStoryMode":"0")"},
      {R"("matchThreeCount":0,)", ""},
      {"", ""}};
  for (const auto& [from, to] : damages) {
    const std::string damaged = rt::replaceFirst(sound, from, to);
    rt::writeFileAtomically(file, damaged);
    std::filesystem::remove(copy);
    test::GameApp app({.dataDir = device.path()});
    app.start();
    // The last pair changes nothing and checks that a usable file is loaded and not set aside.
    const bool usable = from.empty();
    EXPECT_EQ(gameInfo().currentMission, usable ? 7 : 0) << to;
    SaveData::saveData(gameInfo());
    // The first save moves the damaged file aside. The second must not replace that copy with the
    // new, good record.
    SaveData::saveData(gameInfo());
    EXPECT_EQ(app.logged("Brinmoor0.json.damaged"), !usable) << to;
    // The copy has to match the damaged file byte for byte.
    EXPECT_TRUE((exists(copy) ? rt::readFile(copy) : "") == (usable ? "" : damaged)) << to;
    EXPECT_TRUE(SaveData::loadData()) << to;
  }
}

TEST(SaveData, TheGameGoesOnWhenNothingCanBeWritten) {
  test::GameApp app;
  rt::writeFileAtomically(app.dataDir() / "stores", "a file where the folder should be");
  app.startStory(test::missionRecord(16));
  app.tapOn({.name = "onMenu"});
  // The failed save does not keep the player from the menu, and the record stays in memory.
  EXPECT_TRUE(app.shows({.className = "Menu"}));
  EXPECT_EQ(gameInfo().currentMission, 16);
}

} // namespace
} // namespace game
