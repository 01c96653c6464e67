/*
 * Follows a stored copy of the game from one start of the picker to the next, by the files beside
 * it. While a copy is unproven, game.so.on-trial holds its checksum; the mark goes once the copy
 * has played long enough or ended cleanly. A mark still there at the next start sends the copy to
 * game.so.set-aside, and the packaged game plays instead. The tests start the real picker on a
 * shared data folder, so a second start sees what the first left on disk.
 */
#include "runtime/io/checksum.hpp"
#include "runtime/io/disk.hpp"
#include "runtime/loading/module_loader.hpp"
#include "runtime/platform/application.hpp"
#include "shell/device/stored_module.hpp"
#include "shell/launch.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

#include <csignal>

namespace shell {
namespace {

const test::Query PLAY{.name = "btn_loadgame_game"};
/// What the packaged game's menu shows.
const test::Query PACKAGED_MENU{.text = "QUIT"};

/// The picker's data folder, with a copy of the game stored as the daily update stores it.
class StoredGame : public testing::Test {
protected:
  // Returns the bytes so that a test can tell later whether a file still holds this very copy.
  rt::Bytes store(const std::string& module) const {
    const rt::Bytes bytes = rt::readFile(std::filesystem::path(TEST_MODULE_DIR) / module);
    rt::writeFileAtomically(inStorage("game.so"), bytes);
    rt::writeFileAtomically(inStorage("game.so.md5"), rt::md5(bytes));
    return bytes;
  }

  std::filesystem::path inStorage(const std::string& name) const { return _data.path() / "storage" / name; }
  bool isStored(const std::string& name) const { return std::filesystem::exists(inStorage(name)); }

  /// The real picker on this data folder, started.
  std::unique_ptr<test::TestApp> startPicker() const {
    auto app = std::make_unique<test::TestApp>(
        test::Setup{.dataDir = _data.path(),
                    .descriptorFile = rt::Environment::findPackage() / "descriptors/picker.xml"});
    app->run([] {
      installDesktopExtensions();
      launch();
    });
    EXPECT_TRUE(app->waitFor(PLAY, 5));
    return app;
  }

  /// Plays the picker's game for as long as it lets the process live.
  [[noreturn]] void playUntilTheEnd() const {
    // Meant for a death test, whose child process it ends. A copy that does not crash within the
    // 60 seconds exits with success, which fails the expected signal instead of letting the child
    // return.
    const auto app = startPicker();
    app->tapOn(PLAY);
    app->wait(60);
    std::exit(EXIT_SUCCESS);
  }

private:
  test::TempDir _data;
};

TEST_F(StoredGame, ACopyThatCrashesAfterItsTrialIsSetAsideAtTheNextStartAndThePackagedGamePlays) {
  const rt::Bytes crashing = store("late_crash.so");
  // The crash happens in a child process, so only what it wrote to disk reaches the checks and the
  // second start below.
  EXPECT_EXIT(playUntilTheEnd(), testing::KilledBySignal(SIGABRT), "");
  EXPECT_TRUE(isStored("game.so"));
  EXPECT_EQ(rt::readFile(inStorage("game.so.on-trial")), rt::md5(crashing));

  const auto app = startPicker();
  EXPECT_TRUE(app->logged("did not run soundly"));
  app->tapOn(PLAY);
  EXPECT_TRUE(app->waitFor(PACKAGED_MENU, 10));
  // Waits past the time after which a copy counts as sound, to show that the packaged game is
  // still playing and has left no mark.
  app->wait(StoredModule::SOUND_AFTER_SECONDS + 1);
  EXPECT_TRUE(app->shows(PACKAGED_MENU));
  EXPECT_FALSE(isStored("game.so"));
  EXPECT_FALSE(isStored("game.so.on-trial"));
  EXPECT_EQ(rt::readFile(inStorage("game.so.set-aside")), crashing);
  EXPECT_TRUE(isStored("game.so.md5")) << "so that the daily update does not fetch the same copy again";
}

TEST_F(StoredGame, ACopyThatPlaysSoundlyLosesItsMarkAndAMarkOfAnOlderCopyDoesNotSetANewOneAside) {
  const rt::Bytes sound = store("puppet.so");
  // The mark exists but holds another checksum. It must be compared with the copy, since its mere
  // presence would set the new one aside.
  rt::writeFileAtomically(inStorage("game.so.on-trial"), rt::md5("the copy that was there before"));
  const auto app = startPicker();
  app->tapOn(PLAY);
  ASSERT_TRUE(app->waitFor({.name = "puppetLayer"}, 10));
  EXPECT_EQ(rt::readFile(inStorage("game.so.on-trial")), rt::md5(sound)) << "marked while it is on trial";
  // Brackets the limit: one second before it the mark is still there, and two seconds later, one
  // past it, the mark is gone.
  app->wait(StoredModule::SOUND_AFTER_SECONDS - 1);
  EXPECT_TRUE(isStored("game.so.on-trial"));
  app->wait(2);
  EXPECT_FALSE(isStored("game.so.on-trial"));
  EXPECT_EQ(rt::readFile(inStorage("game.so")), sound);
  EXPECT_FALSE(isStored("game.so.set-aside"));
}

/// A way for a game to end cleanly, with its name for the test's.
struct Ending {
  std::string name;
  std::function<void(test::TestApp&)> end;

  // GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
  // instead of the bytes of the struct.
  friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }
};

class StoredGameEnded : public StoredGame, public testing::WithParamInterface<Ending> {};

TEST_P(StoredGameEnded, SoonAfterItsFirstScreenAndTheCopyLosesItsMarkAndIsStartedAgain) {
  const rt::Bytes sound = store("puppet.so");
  {
    // The block destroys the first application before the second starts on the same folder.
    const auto app = startPicker();
    app->tapOn(PLAY);
    ASSERT_TRUE(app->waitFor({.name = "puppetLayer"}, 10));
    // The mark is still there after this half second, so it is the ending that removes it and not
    // the passing of time.
    app->wait(0.5);
    ASSERT_TRUE(isStored("game.so.on-trial"));
    GetParam().end(*app);
    EXPECT_FALSE(isStored("game.so.on-trial"));
  }
  const auto app = startPicker();
  app->tapOn(PLAY);
  EXPECT_TRUE(app->waitFor({.name = "puppetLayer"}, 10));
  EXPECT_FALSE(app->logged("did not run soundly"));
  EXPECT_FALSE(isStored("game.so.set-aside"));
  ASSERT_TRUE(isStored("game.so"));
  EXPECT_EQ(rt::readFile(inStorage("game.so")), sound);
}

// GoogleTest builds test names from these, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Endings, StoredGameEnded,
    testing::Values(
        Ending{"ByItsOwnQuit",
               [](test::TestApp& app) {
                 // Reaches into the loaded module and has the puppet itself send the quit command,
                 // so the request comes from the game's side.
                 app.run([&app] {
                   const auto loader =
                       std::dynamic_pointer_cast<rt::ModuleLoader>(app.find({.className = "LocalLoader"}));
                   loader->definition("test.Puppet")->call("command", {"qvRequestQuitGame", rt::List{}});
                 });
                 EXPECT_TRUE(app.waitFor(PLAY, 1));
               }},
        Ending{"ByThePickersBackKey",
               [](test::TestApp& app) {
                 app.back();
                 EXPECT_TRUE(app.waitFor(PLAY, 1));
               }},
        Ending{"ByClosingTheWindow",
               [](test::TestApp& app) {
                 app.run([] { rt::application().requestClose(); });
                 EXPECT_FALSE(app.isRunning());
               }}),
    [](const testing::TestParamInfo<Ending>& ending) { return ending.param.name; });

TEST_F(StoredGame, ACopyWhoseMarkCannotBeReadIsSetAside) {
  const rt::Bytes stored = store("puppet.so");
  // A folder in the mark's place exists but cannot be read as a file. The copy is set aside
  // although the same module plays soundly in the tests above: an unreadable mark counts against
  // it.
  std::filesystem::create_directory(inStorage("game.so.on-trial"));
  const auto app = startPicker();
  app->tapOn(PLAY);
  EXPECT_TRUE(app->waitFor(PACKAGED_MENU, 10));
  EXPECT_EQ(rt::readFile(inStorage("game.so.set-aside")), stored);
}

} // namespace
} // namespace shell
