/*
 * Runs the daily update against a loopback server and checks what ends up in the storage folder.
 * The server gives a list of names and checksums; the updater fetches what differs from the stored
 * .md5 files, stores each file with its new checksum, and calls back once at the end, whatever
 * failed. Modules meet stricter rules than other files, and the list is held to limits on count
 * and size. The last tests start the whole picker to see which movie it loads after an update.
 */
#include "runtime/display/shape.hpp"
#include "runtime/io/checksum.hpp"
#include "shell/hosted_game.hpp"
#include "shell/services/daily_level_updater.hpp"
#include "shell/startup/qv_game_wrapper.hpp"
#include "support/archive.hpp"
#include "support/large_pictures.hpp"
#include "support/loopback_server.hpp"
#include "support/temp_dir.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace shell {
namespace {

const std::string FOLDER = "/daily_level/qlh/";

rt::File stored(const std::string& name) {
  return {rt::Folder::Storage, name};
}

class DailyUpdate : public testing::Test {
protected:
  /// Lists a file, and serves it when it has content.
  void offer(const std::string& name, const std::string& md5, const std::string& content = "") {
    // The list grows with each call and is served anew as a whole, so a test that wants another
    // answer for the folder must set it after its last offer. Without content the file is listed
    // but no reply is set, and its fetch fails.
    _list += fmt::format("<file name='{}' md5='{}'/>", name, md5);
    _server.answer(FOLDER, {"<files>" + _list + "</files>"});
    if (!content.empty())
      _server.answer(FOLDER + name, {content});
  }

  void update() {
    // The callback throws after counting, so the run must clean up even when its owner's code
    // fails.
    _updater = rt::make<DailyLevelUpdater>(_app.stage(), "qlh", [this] {
      ++_completions;
      throw rt::Error("This is swallowed.");
    });
    _app.wait(0.5);
  }

  void expectEnded(int completions = 1) {
    // The count is exact, so a run that completes twice fails as well as one that never does.
    EXPECT_EQ(_completions, completions);
    EXPECT_TRUE(_app.stage().children().empty());
    EXPECT_EQ(_app.stats().requests, 0);
    EXPECT_THAT(_app.outbox().errors, testing::IsEmpty());
  }

  // The order matters: the application needs the server's address when it is built, and the
  // updater is destroyed before both.
  test::LoopbackServer _server;
  test::TestApp _app{{.services = {{"gameData", _server.url()}}}};
  std::string _list;
  rt::Ref<DailyLevelUpdater> _updater;
  int _completions = 0;
};

TEST_F(DailyUpdate, FetchesWhatChangedAndKeepsTheOldCopyOfWhatFails) {
  // "blocked/inside" makes "blocked" a folder, so the file offered under that name below cannot be
  // written.
  for (const char* name : {"same", "changed", "failing", "blocked/inside"}) {
    stored(name).write("old");
    stored(name + std::string(".md5")).write("v1");
  }
  offer("same", "v1", "new");
  offer("changed", "v2", "new");
  offer("failing", "v2");
  offer("blocked", "v2", "new");
  offer("untagged", "", "new");
  offer("levels/day 1?", "v1", "new");
  offer("../escape", "v1", "new");
  update();

  expectEnded();
  // Fewer than the seven offered: "same", for one, is skipped because its stored v1 equals the
  // listed checksum, and so it keeps its old content.
  EXPECT_TRUE(_app.logged("Need to update 5 files"));
  // "failing" keeps v1 beside its old content. Had v2 been written, the next run would take the
  // old copy for the new one.
  for (const auto& [name, content] : rt::Fields{{"same", "old"},
                                                {"changed", "new"},
                                                {"changed.md5", "v2"},
                                                {"failing", "old"},
                                                {"failing.md5", "v1"},
                                                {"levels/day 1?", "new"}})
    EXPECT_EQ(stored(name).read(), content) << name;
  EXPECT_FALSE(stored("blocked.md5").exists());
  EXPECT_FALSE(stored("untagged").exists());
  EXPECT_FALSE(std::filesystem::exists(_app.dataDir() / "escape"));
  EXPECT_THAT(_server.requests(FOLDER + "changed").at(0).target, testing::ContainsRegex("\\?0\\.[0-9]+$"));
}

TEST_F(DailyUpdate, AModuleMustMatchItsChecksum) {
  const std::string code = "\177ELF code";
  offer("good.so", rt::md5(code), code);
  offer("tampered.so", rt::md5("other"), "code");
  // The name does not say module, but the content starts like one, and v1 is not its checksum.
  // Other files are stored with such made-up checksums, so the content decides here.
  offer("disguised.dat", "v1", code);
  update();
  EXPECT_EQ(stored("good.so").read(), code);
  EXPECT_FALSE(stored("tampered.so").exists());
  EXPECT_FALSE(stored("disguised.dat").exists());
}

TEST_F(DailyUpdate, AModuleIsRefusedWhenItOrItsListCameOverPlainHttp) {
  // This address reaches the server too, given no proxy, but does not count as loopback.
  const std::string distant = rt::replaceFirst(_server.url(), "127.0.0.1", "0.0.0.0");
  // Changes the environment of the whole process and stays set after this test.
  setenv("no_proxy", "*", 1);
  const std::string code = "\177ELF code";
  const auto redirect = [&](const std::string& path, const std::string& to) {
    _server.answer(path, {.status = 302, .headers = {{"Location", distant + to}}});
  };
  offer("game.so", rt::md5(code), code);
  offer("picture", "v1", "new");

  // The list now lives at /list and is reached by a redirect over the distant address. Both
  // answers come after the offers, which would otherwise replace the redirect.
  _server.answer("/list", {"<files>" + _list + "</files>"});
  redirect(FOLDER, "list");
  update();
  // The picture shows that the redirected list was read, so the missing module was refused and not
  // just unknown.
  EXPECT_TRUE(stored("picture").exists());
  EXPECT_FALSE(stored("game.so").exists());

  _server.answer(FOLDER, {"<files>" + _list + "</files>"});
  _server.answer("/module", {code});
  // This time the list comes directly and the module itself is redirected. The one request for
  // /module proves that the redirect was followed.
  redirect(FOLDER + "game.so", "module");
  update();
  EXPECT_EQ(_server.requests("/module").size(), 1U);
  EXPECT_FALSE(stored("game.so").exists());
}

TEST_F(DailyUpdate, AListThatIsMissingGarbledOrEmptyEndsTheRun) {
  int runs = 0;
  for (const test::LoopbackServer::Reply& reply :
       {test::LoopbackServer::Reply{"", 404}, {"<files><file"}, {"<files/>"}}) {
    _server.answer(FOLDER, reply);
    update();
    // The completions add up over the three runs of this fixture, so the expected count rises with
    // them.
    expectEnded(++runs);
    EXPECT_TRUE(_app.logged(runs < 3 ? "XML Load error" : "No updates"));
    // Empties the log, so that the next run is not judged by the messages of this one.
    _app.takeOutbox();
  }
}

/// A stored daily file that takes no room on this disk, though it counts as its size.
void storeSparse(const std::string& name, std::uintmax_t size) {
  stored(name).write("");
  // The file has to exist before it can be resized, hence the empty write above.
  std::filesystem::resize_file(stored(name).nativePath(), size);
  stored(name + ".md5").write("v1");
}

TEST_F(DailyUpdate, AListLongerThanADayBringsOrPastTheRoomOnDiskIsRefused) {
  storeSparse("earlier", 100 << 20);
  storeSparse("replaced", 150 << 20);
  const auto list = [](int count, int size) {
    std::string files;
    for (int i = 0; i < count; ++i)
      files += fmt::format("<file name='f{}' md5='v2' size='{}'/>", i, size);
    return files;
  };
  int runs = 0;
  // A list may have 500 files but not 501. The stored files come to 100 + 150 = 250 MiB. A new
  // file of 160 would make 410 and is refused; one of 150 is accepted when "replaced" is listed
  // too, because its old 150 no longer count: 100 + 150 = 250.
  for (const auto& [files, refused] : std::vector<std::pair<std::string, bool>>{
           {list(501, 1), true},
           {list(500, 1), false},
           {list(1, 160 << 20), true},
           {list(1, 150 << 20) + "<file name='replaced' md5='v2'/>", false}}) {
    _server.answer(FOLDER, {"<files>" + files + "</files>"});
    // The fetch fails on purpose, so nothing of f0 is stored and the next case starts from the
    // same sizes.
    _server.answer(FOLDER + "f0", {.status = 404});
    // The server keeps its requests over all runs, so a refused list shows as a count that did not
    // grow.
    const std::size_t asked = _server.requests(FOLDER + "f0").size();
    update();
    _app.wait(5);
    expectEnded(++runs);
    EXPECT_EQ(_app.logged("XML Load error"), refused) << runs;
    EXPECT_EQ(_server.requests(FOLDER + "f0").size() == asked, refused) << runs;
    _app.takeOutbox();
  }
}

TEST_F(DailyUpdate, FilesThatUnderstateTheirSizeEndTheRunWhenTheyPassTheRoom) {
  storeSparse("earlier", 250 << 20);
  offer("small", "v2", "new");
  // Nothing in the list tells this size, so the excess shows only as the bytes arrive: 250 MiB
  // stored and 8 more.
  offer("large", "v2", std::string(8 << 20, 'x'));
  update();
  _app.wait(1);
  expectEnded();
  EXPECT_TRUE(_app.logged("XML Load error"));
  EXPECT_FALSE(stored("large").exists());
  EXPECT_FALSE(stored("large.md5").exists());
  for (const auto& entry : std::filesystem::directory_iterator(_app.dataDir() / "storage"))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".arriving-")) << entry.path();
}

TEST_F(DailyUpdate, TheBarShowsTheShareDoneAndSkipKeepsOnlyFinishedFiles) {
  QVGameWrapper::instance().orientation = "landscape";
  offer("quick", "v1", "new");
  offer("slow", "v1");
  // Holds the reply back, so the run stays halfway: one of two files is done when the bar is
  // measured.
  _server.stall(FOLDER + "slow");
  update();
  const auto bar = std::dynamic_pointer_cast<rt::Shape>(_app.find({.name = "progressBar"}));
  EXPECT_EQ(bar->figures().at(1).rect.width, 144);

  const auto skip = _app.find({.art = "shell/dailySkip.png"});
  EXPECT_LE(skip->stageBounds().bottom(), _app.stage().stageHeight());
  _app.tap(*skip);
  // The reply comes after the skip and must no longer be stored.
  _server.answer(FOLDER + "slow", {"late"});
  _app.wait(0.5);
  expectEnded();
  EXPECT_TRUE(stored("quick.md5").exists());
  EXPECT_FALSE(stored("slow").exists());
}

TEST(DailyPicker, TheDownloadedPickerIsTheOneThatIsLoaded) {
  test::LoopbackServer server;
  // The root element is called list here and files elsewhere; the updater accepts both.
  server.answer(FOLDER, {"<list><file name='combopicker.movie' md5='tuesday'/></list>"});
  server.answer(
      FOLDER + "combopicker.movie",
      {test::zipOf({{"movie.xml", "<movie width='1024' height='600'><text text='Tuesday'/></movie>"}})});
  test::HostedGame app(
      {.settings = {{"mod", "multi"}, {"dup", ""}}, .services = {{"gameData", server.url()}}});
  app.start();
  EXPECT_TRUE(app.waitFor({.text = "Tuesday"}));
  EXPECT_FALSE(app.shows({.className = "DailyLevelUpdaterUI"}));
}

TEST(DailyPicker, ADownloadedPickerPastItsBudgetGivesWayToThePackagedOneAtEveryStart) {
  // Refused from the headers, so these pictures are never decoded.
  const std::string hostile = test::movieOfLargePictures(250, 450);
  test::LoopbackServer server;
  server.answer(FOLDER, {"<list><file name='combopicker.movie' md5='tuesday'/></list>"});
  server.answer(FOLDER + "combopicker.movie", {hostile});
  const test::TempDir data;
  // The first start downloads the movie; the second has no update and finds it in the same data
  // folder. Both must fall back to the packaged picker.
  for (const std::string update : {"dup", "no update"}) {
    test::HostedGame app({.settings = {{"mod", "multi"}, {update, ""}},
                          .services = {{"gameData", server.url()}},
                          .dataDir = data.path()});
    app.start();
    EXPECT_TRUE(app.waitFor({.name = "btn_loadgame_game"})) << update;
    EXPECT_FALSE(app.shows({.name = "art_0"}));
    EXPECT_TRUE(app.logged(
        "is too large to show: with it the pictures from outside would take more than 48 megapixels"));
    // The refused movie stays stored, which is why the second start has to refuse it again.
    EXPECT_EQ(stored("combopicker.movie").read(), hostile);
  }
}

} // namespace
} // namespace shell
