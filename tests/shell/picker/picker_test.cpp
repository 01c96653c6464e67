/*
 * Runs the picker in a hosted application, taps its buttons by name, and checks what can be seen
 * from outside: the messages heard, the log, the links opened, the child processes and the
 * resource counts. The fixture owns one data folder and at most one application at a time, so
 * opening again within a test is a restart on the same stored files. What a game should find at
 * its start must therefore be stored before the application is opened. The tests at the end do
 * without the fixture, because they need a loopback server or the packaged descriptor.
 */
#include "runtime/core/rehearsal.hpp"
#include "runtime/display/text_field.hpp"
#include "runtime/io/disk.hpp"
#include "runtime/platform/application.hpp"
#include "shell/device/file_storage.hpp"
#include "shell/hosted_game.hpp"
#include "shell/launch.hpp"
#include "support/archive.hpp"
#include "support/descriptor_limit.hpp"
#include "support/loopback_server.hpp"
#include "support/processes.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;

const test::Query PLAY{.name = "btn_loadgame_game"};
const test::Query NAME_FIELD{.name = "txt_playerName"};

// The result is a zip with movie.xml as its one entry. Tap positions in the tests are in the units
// of this 1024 by 600 movie.
std::string movieOf(const std::string& children) {
  return test::zipOf({{"movie.xml", R"(<movie width="1024" height="600">)" + children + "</movie>"}});
}

/// A button of the grammar in one of the places of a row.
std::string button(const std::string& name, int place) {
  // Places are 50 apart and buttons 40 wide, so place 1 covers x from 50 to 90 and its centre is
  // 70.
  return fmt::format(R"(<group name="{}" x="{}"><rect width="40" height="40"/></group>)", name, place * 50);
}

class Picker : public testing::Test {
protected:
  /// Shows the packaged picker, or else a stored one with these children.
  test::HostedGame& open(std::map<std::string, std::string> settings = {}, const std::string& children = "") {
    // An insert leaves an existing key alone, so a test that passes its own "mod" keeps it.
    settings.insert({"mod", "multi"});
    // The earlier application ends before the next one uses the same data folder. A reference
    // returned by an earlier call dangles from here on.
    _app.reset();
    _app.emplace(test::Setup{.settings = settings, .dataDir = _saved.path()});
    // Stored before start() so that the picker finds it when it loads. The file stays in the data
    // folder for later calls in the same test.
    if (!children.empty())
      FileStorage::storeFile("combopicker.movie", movieOf(children));
    _app->start();
    EXPECT_TRUE(_app->waitFor({.className = "Movie"}, 2));
    return *_app;
  }

  /// Starts the game, and answers how often its copy of the code has been started.
  int play() {
    // The count comes from the game's own code: 1 means that a fresh copy was loaded, 2 that the
    // statics of the last run were still there. The button must be gone right after the tap,
    // before the game has arrived.
    _app->tapOn(PLAY);
    EXPECT_FALSE(_app->shows(PLAY));
    EXPECT_TRUE(_app->waitForGame());
    return _app->puppet()->get("starts").toInt();
  }

  /// Stores a copy of the game as the daily update does; `open` comes next.
  void storeGame(const std::string& module) const {
    // This is the storage folder below the path that `open` passes as dataDir, so the copy is in
    // place before the application exists.
    rt::writeFileAtomically(_saved.path() / "storage" / "game.so",
                            rt::readFile(std::filesystem::path(TEST_MODULE_DIR) / module));
  }

  // END puts the caret behind the text, so that each backspace takes a character off until the
  // field is empty. The field keeps the focus afterwards; a test that needs it left taps
  // elsewhere.
  void enterName(const std::string& name) {
    _app->tapOn(NAME_FIELD);
    _app->stage().pressKey(rt::KeyEvent::END);
    while (!_app->stage().focus()->text().empty())
      _app->stage().pressKey(rt::KeyEvent::BACKSPACE);
    _app->type(name);
  }

private:
  // Declared before the application so that it is destroyed after it: the folder outlives whatever
  // still uses it.
  test::TempDir _saved;
  std::optional<test::HostedGame> _app;
};

TEST_F(Picker, TakesAGameBackAndStartsItAfresh) {
  auto& app = open();
  EXPECT_EQ(play(), 1);
  // Takes the messages of the start away, so that the next check sees just what the quit brought
  // about.
  app.heard();
  app.command("qvRequestQuitGame");
  EXPECT_THAT(app.heard(), ElementsAre("qvwGameQuitting"));
  app.wait(1);
  // Measured after one full round, so that anything set up once and kept is already counted. The
  // second round must come back to the same numbers.
  const drive::Stats atRest = app.stats();

  EXPECT_EQ(play(), 1);
  app.back();
  // The first two messages belong to the second start, the last to the back key.
  EXPECT_THAT(app.heard(), ElementsAre("qvwContainerReady", "qvwSetPlatform", "qvwGameQuitting"));
  app.wait(1);
  EXPECT_EQ(app.stats(), atRest);
  EXPECT_TRUE(rt::application().keepsAwake());
  EXPECT_TRUE(rt::application().dispatch(rt::KeyEvent(rt::KeyEvent::BACK)));

  app.tapOn({.name = "btn_quit"});
  EXPECT_FALSE(app.isRunning());
}

TEST_F(Picker, StartsGamesAgainAndAgainWithFewDescriptorsToSpare) {
  auto& app = open();
  // Twenty rounds against a margin of eight: a start that kept even one descriptor would run out
  // before the loop ends. The limit is set after the picker is open, so it bears on the games
  // alone.
  const test::DescriptorLimit limit(8);
  for (int round = 0; round < 20; ++round) {
    app.tapOn(PLAY);
    ASSERT_TRUE(app.waitForGame()) << "start " << round;
    app.back();
    app.wait(1);
  }
}

TEST_F(Picker, AGameKeepsItsStaticsOnIos) {
  auto& app = open({{"ctx", "ios"}});
  EXPECT_EQ(play(), 1);
  app.back();
  app.heard();
  // The second start finds the counter of the first, where the test without this setting gets 1
  // again.
  EXPECT_EQ(play(), 2);
  EXPECT_THAT(app.heard(), ElementsAre("qvwContainerReady", "qvwSetPlatform"));
}

TEST_F(Picker, TheBackKeyAbandonsALoadButLeavesAGameThatHandlesIt) {
  auto& app = open({{"spl", "true"}});
  app.tapOn(PLAY);
  app.wait(1);
  app.back();
  // Five more seconds without a game show that the load was given up, not merely hidden.
  EXPECT_FALSE(app.waitForGame(5));

  play();
  // From here the puppet takes the back key itself. Hearing its message without "qvwGameQuitting"
  // shows that the picker left the game running; a request to close ends the application all the
  // same.
  app.puppet()->call("handleBackButton");
  app.heard();
  app.back();
  EXPECT_THAT(app.heard(), ElementsAre("qvUserPressedBackButton"));
  app.run([] { rt::application().requestClose(); });
  EXPECT_FALSE(app.isRunning());
}

TEST_F(Picker, FramesGoOnWhileAGameIsTriedAndATrialThatSleepsRunsOutOfTime) {
  storeGame("sleepy.so");
  auto& app = open();
  // The virtual clock would otherwise wait for the trial.
  app.allowRequests(0);
  app.tapOn(PLAY);
  app.wait(1);
  // One second of the application's clock has passed with the trial still under way in its single
  // child process, so frames did not wait for it.
  EXPECT_FALSE(app.logged("could not load game")) << "the trial holds no frame";
  EXPECT_THAT(test::childProcesses(), testing::SizeIs(1));
  app.back();
  EXPECT_TRUE(app.shows(PLAY));
  EXPECT_THAT(test::childProcesses(), testing::IsEmpty()) << "an abandoned trial is ended and reaped";

  app.tapOn(PLAY);
  // The child starts in real time, so the test waits until it exists before it waits for its end.
  ASSERT_TRUE(app.waitUntil([] { return !test::childProcesses().empty(); }, 1));
  // Long enough for the trial's limit, too short for the code to give up by itself.
  rt::awaitRehearsals(3 * rt::MODULE_TRIAL_SECONDS);
  // The trial is over by now; this step lets the application take up the result and report it.
  app.step();
  EXPECT_TRUE(app.logged("[ERROR] could not load game:The module is damaged."));
  EXPECT_THAT(app.takeOutbox().errors, ElementsAre(testing::HasSubstr("could not load game")));
  app.back();
  EXPECT_TRUE(app.shows(PLAY));
}

TEST_F(Picker, PutsItsScaleModeBack) {
  auto& app = open({{"stg", "noScale"}});
  app.stage().setWindowSize({900, 500});
  play();
  // The game has really changed the mode, so the check after the back key cannot pass just because
  // nothing happened.
  EXPECT_EQ(app.stage().scaleMode(), rt::ScaleMode::ExactFit);
  app.back();
  EXPECT_EQ(app.stage().scaleMode(), rt::ScaleMode::NoScale);
}

TEST_F(Picker, IsScaledByItsSettings) {
  EXPECT_EQ(open({{"cox", "0.5"}}).find({.className = "Loader"})->matrix(), rt::Matrix::scaling(0.5, 1));
  auto& app = open({{"cox", "3"}, {"stg", "noScaleForced"}, {"csc", "true"}, {"wid", "512"}, {"hei", "900"}});
  // The factors are 512 / 1024 = 0.5 and 900 / 600 = 1.5. The "cox" of 3 leaves no trace in them,
  // while in the case above it sets the horizontal factor.
  EXPECT_EQ(app.find({.className = "Loader"})->matrix(), rt::Matrix::scaling(0.5, 1.5));
}

TEST_F(Picker, APagesButtonsAreBoundOnce) {
  auto& app = open();
  // Page 2 is shown twice before its button is tapped. If each showing bound the button again, one
  // tap would open the link twice.
  for (const auto* name : {"btn_showpage_2", "btn_showpage_1", "btn_showpage_2",
                           "btn_openapppurchasepage_com.quenvale.saltwind"})
    app.tapOn({.name = name});
  EXPECT_THAT(app.outbox().links, ElementsAre("https://games.quenvale.example/saltwind/"));
  EXPECT_FALSE(app.shows(PLAY));
  EXPECT_FALSE(app.logged("Error: "));

  app.tapOn({.name = "btn_moregamescategory_puzzle"});
  EXPECT_TRUE(app.logged("Game state is:more_games"));
}

TEST_F(Picker, ReadsOnlyFirstChildrenAndVisiblePages) {
  auto& app = open({}, "<group>" + button("btn_openapppurchasepage_buried_extra", 0) + "</group><group>" +
                           button("btn_quit", 1) + R"(</group><group name="page_1">)" +
                           button("btn_showpage_9", 2) + "</group>");
  // Taps the three centres. The button in the first group answers, the btn_quit in the second does
  // not end the application, and btn_showpage_9 names a page that is not there, so page_1 stays.
  for (const double x : {20, 70, 120})
    app.tap({x, 20});
  // The name is cut at its underscores: "buried" is used and "extra" is dropped.
  EXPECT_TRUE(app.logged("purchase page for: buried"));
  EXPECT_FALSE(app.logged("buried_extra"));
  EXPECT_TRUE(app.isRunning());
  EXPECT_TRUE(app.shows({.name = "page_1"}));
}

TEST_F(Picker, NamesTheAuthorsMistakes) {
  const std::vector<std::string> names{
      "content",      "content_ad300x250",     "content_webview",         "btn",
      "btn_showpage", "btn_moregamescategory", "btn_openapppurchasepage", "btn_loadgame"};
  std::string children = button("btn_unknown", 0);
  for (const std::string& name : names)
    children += button(name, 0);
  auto& app = open({}, children);
  for (const std::string& name : names)
    EXPECT_TRUE(app.logged("Error: " + name + " is ")) << name;
  // A button of an unknown kind is passed over in silence; the names above are reported because
  // they begin like known ones.
  EXPECT_FALSE(app.logged("btn_unknown"));
}

TEST_F(Picker, RemembersThePlayersName) {
  const test::Query deviceId{.name = "txt_deviceId"};
  auto& app = open({{"dbn", "tam.lor58"}});
  EXPECT_TRUE(app.shows({.text = "Welcome Player"}));
  // The setting has the same name in small letters, so the comparison ignores case.
  enterName("Tam.Lor58");
  EXPECT_TRUE(app.shows({.name = "txt_deviceId", .text = "unknown"}));
  enterName("Ada");
  app.tap({5, 5});
  EXPECT_FALSE(app.shows(deviceId));

  // The new application has no "dbn" setting and greets by the name kept in the data folder. `app`
  // must not be used after this.
  auto& later = open();
  EXPECT_TRUE(later.shows({.text = "Welcome Ada"}));
  enterName("");
  EXPECT_FALSE(later.shows(deviceId));
  // An empty name turns into the default once the field is left.
  later.tap({5, 5});
  EXPECT_TRUE(later.shows({.text = "Welcome Player"}));
}

TEST(PickerOnline, TheNewsFollowsItsPageAndMakesWayForMoreGames) {
  const test::Query news{.className = "WebView"};
  test::LoopbackServer server;
  server.answer("/newsfeed/nook/news", {"<p>High tide</p>"});
  test::HostedGame app(
      {.settings = {{"mod", "multi"}, {"ctx", "nook"}}, .services = {{"gameData", server.url()}}});
  app.start();
  ASSERT_TRUE(app.waitFor(PLAY, 2));
  app.tapOn({.name = "btn_showpage_2"});
  ASSERT_TRUE(app.waitFor(news));
  EXPECT_EQ(app.find(news)->stageBounds(), app.find({.name = "content_webview_news"})->stageBounds());

  app.tapOn({.name = "btn_moregamescategory_puzzle"});
  EXPECT_FALSE(app.shows(news));
  app.back();
  EXPECT_TRUE(app.shows(news));
  app.tapOn({.name = "btn_showpage_1"});
  EXPECT_FALSE(app.shows(news));
  app.tapOn({.name = "btn_showpage_2"});
  EXPECT_TRUE(app.shows(news));
  // Hiding and showing the page again reuses the loaded news: one request serves all three
  // showings.
  EXPECT_THAT(server.requests("/newsfeed/nook/news"), testing::SizeIs(1));
}

TEST(PickerOnline, TimesAGameHoweverItEnds) {
  test::LoopbackServer server;
  test::HostedGame app({.settings = {{"mod", "multi"}}, .services = {{"gameData", server.url()}}});
  app.start();
  for (const bool byBackKey : {false, true}) {
    ASSERT_TRUE(app.waitFor(PLAY, 2));
    app.tapOn(PLAY);
    ASSERT_TRUE(app.waitForGame());
    // The time is reported in whole seconds, rounded down: 3.5 becomes 3 and 5.5 becomes 5. The
    // half second keeps both clear of the next whole number.
    app.wait(byBackKey ? 5.5 : 3.5);
    if (byBackKey)
      app.back();
    else
      app.command("qvRequestQuitGame");
    app.wait(0.1);
  }
  std::vector<std::string> unloads;
  for (const auto& request : server.requests("/api/logStat"))
    if (request.fields.at("stat") == "32")
      unloads.push_back(request.fields.at("data"));
  EXPECT_THAT(unloads, ElementsAre(testing::EndsWith(",3"), testing::EndsWith(",5")));
}

TEST(PickerOffline, ItsDescriptorHasAnAdvertAndStorePagesThatOpen) {
  test::HostedGame app({.descriptorFile = rt::Environment::findPackage() / "descriptors/picker.xml"});
  app.start();
  ASSERT_TRUE(app.waitFor({.className = "Advert"}, 2));
  app.wait(0.1);
  app.tapOn({.className = "Advert"});
  for (const auto* name : {"btn_showpage_2", "btn_openapppurchasepage_com.quenvale.saltwind",
                           "btn_openapppurchasepage_com.quenvale.lamplight"})
    app.tapOn({.name = name});
  // Four taps give three links, since the page button opens none.
  EXPECT_THAT(app.outbox().links, testing::SizeIs(3));
  EXPECT_FALSE(app.shows({.className = "Advert"}));
}

TEST(PickerWithTheRealGame, LeavesNothingBehind) {
  test::TestApp app({.descriptorFile = rt::Environment::findPackage() / "descriptors/picker.xml"});
  app.run(launch);
  std::vector<drive::Stats> atRest;
  for (const bool byBackKey : {false, true, false}) {
    ASSERT_TRUE(app.waitFor(PLAY, 2));
    app.tapOn(PLAY);
    app.wait(8);
    if (byBackKey)
      app.back();
    else
      app.tapOn({.text = "QUIT"});
    app.wait(1);
    atRest.push_back(app.stats());
  }
  EXPECT_TRUE(app.shows(PLAY));
  EXPECT_THAT(atRest, testing::Each(atRest.front()));
  // Equal rounds alone would also allow a channel left open in the first round and kept, so zero
  // is checked by itself.
  EXPECT_EQ(atRest.front().channels, 0);
  EXPECT_THAT(app.outbox().errors, testing::IsEmpty());
}

} // namespace

} // namespace shell
