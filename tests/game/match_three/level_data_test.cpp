/*
 * Loads level files through the match-three data manager and checks the levels, pictures and
 * errors that come out. A load goes on while the app waits: a test asks for a file, lets time
 * pass, then reads the manager's lists, the count of INITED events and the errors in the outbox.
 * Packaged files check real content, while a tiny package written on the spot allows odd and
 * faulty input.
 */
#include "game/flow/custom_events.hpp"
#include "game/match_three/grid.hpp"
#include "game/match_three/match_three_data_manager.hpp"
#include "runtime/core/environment.hpp"
#include "runtime/core/xml.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace game {
namespace {

using namespace testing;

// One level with two kinds of gem; its goal asks for 5 of kind b with 0 collected so far. The
// fault table at the end edits this text by exact match, so a change of spacing here can leave a
// fault unapplied.
constexpr std::string_view SMALL_FILE = R"({"scenes": {
  "common": {"gems": [{"url": "a.png", "type": "a"}, {"url": "b.png", "type": "b"}], "specialGraph": [{}]},
  "timeArr": [[9, 8, 7]], "toComplete": [[[5, 0, "b"]]]}})";

/// Counts the loads of the data manager that complete.
struct LoadWatcher final : rt::Object {
  LoadWatcher() {
    // Counting starts here, so a watcher has to exist before the load it is meant to count.
    listen(MatchThreeDataManager::instance(), CustomEvents::INITED, [this] { ++inited; });
  }

  int inited = 0;
};

/// A package of two pictures and a level file.
struct SmallPackage final : test::TempDir {
  explicit SmallPackage(std::string_view levelFile) {
    std::filesystem::create_directory(path() / "assets");
    // The temporary stream closes at the end of this statement, so the text is on disk before an
    // app opens it. It can't create the folder, which is why that comes first.
    std::ofstream(path() / "assets/levels.txt") << levelFile;
    for (const char* name : {"a.png", "b.png"})
      std::filesystem::copy(rt::Environment::findPackage() / "assets/Red.png", path() / name);
  }
};

TEST(MatchThreeData, ALoadThatIsAskedForAgainReportsOnce) {
  test::TestApp app;
  const auto watcher = rt::make<LoadWatcher>();
  auto& data = MatchThreeDataManager::instance();
  data.loadSceneJson("Json/Scenes.txt");
  app.wait(0.05);
  // Comes 0.05 seconds after the first request; the pair must end in one INITED, not two.
  data.loadSceneJson("Json/Scenes.txt");
  app.wait(1);

  EXPECT_EQ(watcher->inited, 1);
  EXPECT_THAT(app.outbox().errors, IsEmpty());
  ASSERT_THAT(data.levels(), SizeIs(23));
  EXPECT_THAT(data.levels()[10].time, FieldsAre(35, 25, 15));
  EXPECT_THAT(data.levels()[22].toComplete,
              ElementsAre(FieldsAre(30, 0, "green"), FieldsAre(40, 0, "yellow"), FieldsAre(50, 0, "blue")));
  EXPECT_EQ(data.gemsGraphics().at("purple").graph->name(), "assets/Purple.png");
  EXPECT_EQ(data.specialGraph().at("cross").graph->name(), "assets/cross.png");
}

TEST(MatchThreeData, TheNumberTilesLoadToo) {
  test::TestApp app;
  const auto watcher = rt::make<LoadWatcher>();
  MatchThreeDataManager::instance().loadSceneJson("Json/2048Scenes.txt");
  app.wait(1);
  EXPECT_EQ(watcher->inited, 1);
  EXPECT_THAT(MatchThreeDataManager::instance().levels(), SizeIs(25));
}

TEST(MatchThreeData, TwoKindsMakeABoardAndAnEntryWithoutAnAddressRepeatsTheLastPicture) {
  // Declared before the app, the package is destroyed after it, so the folder outlasts its reader.
  const SmallPackage package(SMALL_FILE);
  test::TestApp app({.packageDir = package.path()});
  MatchThreeDataManager::instance().loadSceneJson("levels.txt");
  app.wait(1);
  EXPECT_EQ(MatchThreeDataManager::instance().specialGraph().at("").graph->name(), "b.png");
  EXPECT_THAT(rt::make<Grid>()->children(), SizeIs(56));
}

TEST(MatchThreeData, ALoaderAlsoDeliversXmlAndSinglePictures) {
  const SmallPackage package(R"(<levels count="2"/>)");
  test::TestApp app({.packageDir = package.path()});
  const auto loader = rt::make<LoadManager>();
  EXPECT_EQ(LoadManager::instance(), loader.get());
  std::vector<std::string> delivered;
  loader->listen(loader, CustomEvents::XML_LOADED,
                 [&](CustomEvents& event) { delivered.push_back(event.data<rt::Xml>().attribute("count")); });
  loader->listen(loader, CustomEvents::IMG_LOADED, [&](CustomEvents& event) {
    delivered.push_back(event.data<rt::Ref<rt::Picture>>()->name());
  });
  loader->loadXml("assets/levels.txt");
  loader->loadSingleGraph("a.png");
  app.wait(1);
  EXPECT_THAT(delivered, UnorderedElementsAre("2", "a.png"));
}

TEST(MatchThreeData, ThereIsOnlyOneManager) {
  test::TestApp app;
  EXPECT_THROW(rt::make<MatchThreeDataManager>(), rt::Error);
  EXPECT_NO_THROW(MatchThreeDataManager::instance());
}

TEST(MatchThreeData, AFaultyFileIsReportedAndEndsTheLoad) {
  // Each row swaps the first match of its first text for the second. Cutting the closing brackets
  // breaks the JSON, renaming type a to b leaves one kind for two gems, and an empty timeArr
  // leaves the level without limits. The third text must appear in the single error reported.
  const std::tuple<const char*, const char*, const char*> faults[] = {
      {"]]]}}", "", "levels.txt"},
      {"b.png", "missing.png", "missing.png"},
      {R"("type": "a")", R"("type": "b")", "too few kinds"},
      {R"(0, "b"])", R"(0, "c"])", "unknown kind"},
      {"[[9, 8, 7]]", "[]", "time row"},
      {"[9,", "[0,", "time limit"},
      {"[5,", "[-5,", "out of range"}};
  for (const auto& [sound, faulty, report] : faults) {
    const SmallPackage package(rt::replaceFirst(SMALL_FILE, sound, faulty));
    test::TestApp app({.packageDir = package.path()});
    const auto watcher = rt::make<LoadWatcher>();
    MatchThreeDataManager::instance().loadSceneJson("levels.txt");
    app.wait(1);
    EXPECT_EQ(watcher->inited, 0) << report;
    EXPECT_THAT(app.outbox().errors, ElementsAre(HasSubstr(report)));
  }
}

} // namespace
} // namespace game
