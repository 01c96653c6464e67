/*
 * Runs the real program through a Driver and checks its replies, its exit and the pictures it
 * takes. A typical test waits until the menu shows, finds things by a field in the tree, sends
 * pointer commands to their middles and reads the outbox. Reading the outbox also empties it, so
 * the order of those calls matters. Tests that need changed data build a second package in the
 * fixture's folder.
 */
#include "driver.hpp"

#include "runtime/core/environment.hpp"
#include "runtime/display/picture.hpp"
#include "runtime/io/disk.hpp"
#include "support/archive.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using test::Driver;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string UNTIL_THE_MENU = "wait 8000";
// The reply to a wait while the game has not quit.
const std::string RUNNING = R"({"running":true})";

// Keeps the order of the record, which the callers compare as well.
std::vector<std::string> namesOf(const rt::Value& record) {
  std::vector<std::string> names;
  for (const rt::Member& member : record.record())
    names.push_back(member.name);
  return names;
}

std::vector<std::string> textsOf(const rt::Value& list) {
  std::vector<std::string> texts;
  for (const rt::Value& element : list.list())
    texts.push_back(element.toText());
  return texts;
}

class DriverTest : public testing::Test {
protected:
  // The name may contain subfolders. Returns the full path, ready to be passed as an option.
  std::string fileWith(const std::string& name, const std::string& content) {
    rt::writeFileAtomically(folder.path() / name, content);
    return folder.path() / name;
  }

  /// A copy of the program, beside a package that differs from the real one in one file.
  std::string programWith(const std::string& packagedFile, const std::string& content) {
    // The changed file is written first, so the loop below finds it in place and does not link the
    // packaged one over it.
    fileWith("share/brinmoor/" + packagedFile, content);
    const fs::path copy = folder.path() / "share/brinmoor";
    // The iterator gives a folder before its contents, so the parent of each link already exists.
    for (const auto& entry : fs::recursive_directory_iterator(package)) {
      const fs::path twin = copy / entry.path().lexically_relative(package);
      if (entry.is_directory())
        fs::create_directories(twin);
      else if (!fs::exists(twin))
        fs::create_symlink(entry, twin);
    }
    fs::create_directory(folder.path() / "bin");
    fs::copy_file(DRIVER_PROGRAM, folder.path() / "bin/brinmoor-drive");
    return folder.path() / "bin/brinmoor-drive";
  }

  rt::Bytes shot(Driver& driver) {
    // The folder does not exist before the first shot and the name has a space, so the program has
    // to create the one and take the other whole. A later shot in the same test replaces the file.
    const fs::path file = folder.path() / "new folder/a shot.png";
    EXPECT_EQ(driver.line("shot " + file.string()), "{}");
    return rt::readFile(file);
  }

  const test::TempDir folder;
  const fs::path package = rt::Environment::findPackage();
};

TEST_F(DriverTest, DescribesTheMenuAndWhatLeftIt) {
  Driver driver;
  ASSERT_EQ(driver.line(UNTIL_THE_MENU), RUNNING);
  const rt::Value stage = driver.ask("tree");
  EXPECT_THAT(namesOf(stage), ElementsAre("id", "class", "name", "box", "visible", "alpha", "children"));
  EXPECT_EQ(stage["class"].toText() + stage["box"].toJson(), "Stage[0,0,1024,600]");
  EXPECT_EQ(driver.find("art", "logo")["class"], rt::Value("Bitmap"));

  // The text belongs to a label inside the button. A hit at its middle answers with the id of the
  // button, which is then looked up in the tree.
  const rt::Value button = driver.find("id", driver.ask("hit " + driver.middleOf("text", "PLAY"))["id"]);
  EXPECT_EQ(button["class"], rt::Value("Button"));
  // The background has to come before the label in the list, or it would cover it.
  EXPECT_THAT(button["children"].toJson(), testing::ContainsRegex(R"("art":"button_bg".*"text":"PLAY")"));
  // A point outside the stage hits the stage itself.
  EXPECT_EQ(driver.ask("hit -5 -5"), rt::Value(rt::Record{{"id", stage["id"]}}));

  const rt::Value stats = driver.ask("stats");
  EXPECT_THAT(namesOf(stats),
              ElementsAre("objects", "listeners", "timers", "tweens", "requests", "channels"));
  EXPECT_GT(stats["objects"].toInt(), 0);
  EXPECT_EQ(stats["channels"].toInt(), 1);

  const rt::Value outbox = driver.ask("outbox");
  EXPECT_THAT(textsOf(outbox["log"]),
              testing::IsSupersetOf({"QVGameWrapper: Fully Initialized.", "Game state is:main_menu"}));
  EXPECT_THAT(textsOf(outbox["sounds"]), ElementsAre("muza"));
  EXPECT_EQ(outbox["errors"].toJson(), "[]");
  // The first request took everything, so nothing is left for the second.
  EXPECT_EQ(driver.line("outbox"), R"({"log":[],"links":[],"sounds":[],"calls":[],"errors":[]})");
}

TEST_F(DriverTest, PointerKeysAndLifecycleReachTheGameUntilItQuits) {
  Driver driver;
  driver.line(UNTIL_THE_MENU);
  // Each command must answer "{}". The reply to the closing wait is returned, which tells whether
  // the game still runs.
  const auto act = [&](const std::vector<std::string>& commands) {
    for (const std::string& command : commands)
      EXPECT_EQ(driver.line(command), "{}") << command;
    return driver.line("wait 2000");
  };
  // Empties the outbox, so each call sees what was logged since the one before.
  const auto logged = [&](const char* text) { return rt::contains(driver.line("outbox"), text); };
  // Kept as text, because the same spot is tapped later from another state of the game.
  const std::string quit = driver.middleOf("text", "QUIT");

  act({"deactivate"});
  EXPECT_EQ(driver.ask("stats")["channels"].toInt(), 0);
  act({"activate", "invoke", "invoke one two"});
  EXPECT_EQ(driver.ask("stats")["channels"].toInt(), 1);

  // Released away from the button, the press does not count as a click and the game goes on.
  EXPECT_EQ(act({"press " + quit, "move 500 100", "release 500 100"}), RUNNING);
  const std::string more = driver.middleOf("art", "WistrelMoreGames");
  act({"press " + more, "release " + more});
  EXPECT_TRUE(logged("Game state is:more_games"));
  act({"back"});
  EXPECT_TRUE(logged("qvwMoreGamesDismissed"));

  EXPECT_EQ(act({"tap " + quit}), R"({"running":false})");
  // After the game has quit, commands are still answered, with no effect on the running state.
  EXPECT_EQ(act({"tap " + more, "back"}), R"({"running":false})");
  EXPECT_EQ(driver.finish().status, 0);
}

TEST_F(DriverTest, ABadCommandGetsOneErrorLineAndTheRunGoesOn) {
  Driver driver;
  // The replies are parsed as JSON, so the error for the stray byte, quote and backslash has to be
  // valid JSON too. Writing to /dev/full fails because the device reports that it has no space.
  for (const char* bad : {"", "  ", "dance", "\xFF\"\\", "wait", "wait -1", "wait nan", "wait 1e30",
                          "wait 1 2", "tap 1", "tap a b", "double-tap 1 2 3", "hit", "back now", "tree 1",
                          "shot", "shot /dev/full", "emit", "emit absent code"})
    EXPECT_THAT(namesOf(driver.ask(bad)), ElementsAre("error")) << bad;
  // Blanks in front, a tab between the words and a carriage return at the end are accepted.
  EXPECT_EQ(driver.line("  wait\t10\r"), RUNNING);

  const auto [status, output, complaints] = driver.finish();
  EXPECT_EQ(status, 0);
  // A second line for any bad command would push the later replies back by one and show up here as
  // leftover output.
  EXPECT_EQ(output + complaints, "");
}

TEST_F(DriverTest, ABadOptionGetsOneLineOnStandardErrorAndNoRun) {
  // A width of zero, a size that is no size, an unclosed descriptor, a missing file, a list where
  // a record belongs, and an extension whose answers are a number.
  const std::vector<std::string> cases[] = {{"--size", "0x600"},
                                            {"--size", "wide"},
                                            {"--descriptor", fileWith("broken.xml", "<application>")},
                                            {"--extensions", folder.path() / "absent.json"},
                                            {"--extensions", fileWith("list.json", "[]")},
                                            {"--extensions", fileWith("flat.json", R"({"id": 1})")}};
  for (const auto& options : cases) {
    // The shell opens the pipes before the program looks at its options, so the Driver can be
    // built even though the run fails.
    const auto [status, output, complaints] = Driver(options).finish();
    EXPECT_EQ(status, 1) << options[1];
    EXPECT_EQ(output, "");
    EXPECT_THAT(complaints, testing::MatchesRegex("brinmoor-drive: [^\n]+\n"));
  }
}

TEST_F(DriverTest, TheSizeIsTheShotsWhileCoordinatesStayTheStages) {
  Driver driver({"--size", "512x400"});
  driver.line(UNTIL_THE_MENU);
  const auto picture = rt::Picture::decode(shot(driver));
  EXPECT_EQ(picture->box(), (rt::Rect{0, 0, 512, 400}));
  constexpr std::uint32_t BLACK = 0xFF000000;
  // The stage of 1024x600 is halved to 512x300. The 100 rows that remain are split into bands of
  // 50 above and below, so row 45 is black and row 55 shows the game.
  EXPECT_EQ(picture->pixelAt({256, 45}), BLACK);
  EXPECT_NE(picture->pixelAt({256, 55}), BLACK);

  EXPECT_EQ(driver.ask("tree")["box"].toJson(), "[0,0,1024,600]");
  // Taps in stage coordinates still reach the button although the picture is half as large.
  driver.line("tap " + driver.middleOf("text", "QUIT"));
  EXPECT_NE(driver.line("wait 100"), RUNNING);
}

TEST_F(DriverTest, TheSameSeedGivesTheSameRun) {
  // Joins the replies and the bytes of the pictures into one string, so two runs are equal only if
  // everything they answered and showed is the same. Each run has its own Driver and so a fresh
  // data folder.
  const auto run = [&](const std::string& seed) {
    Driver driver({"--seed", seed});
    std::string seen = driver.line(UNTIL_THE_MENU) + shot(driver);
    for (const char* label : {"PLAY", "Normal mode", "CONTINUE"}) {
      driver.line("tap " + driver.middleOf("text", label));
      for (const char* command : {"wait 3000", "tree", "stats", "outbox"})
        seen += driver.line(command);
    }
    return seen + shot(driver);
  };
  const std::string first = run("7");
  // Compared inside EXPECT_TRUE, so that a failure does not print whole pictures.
  EXPECT_TRUE(run("7") == first);
  // Shows that the seed has an effect, without which the line above would prove little.
  EXPECT_FALSE(run("8") == first);
}

TEST_F(DriverTest, ExtensionsAnswerFromTheirFileAndCanSpeak) {
  Driver driver({"--descriptor", package / "descriptors/console.xml", "--extensions",
                 fileWith("extensions.json", R"({"com.zbq.zudi": {"getZUDI": "device-1"},
                                                                 "platform.localNotifications": {"isSupported": true}})")});
  driver.line(UNTIL_THE_MENU);
  // Everything after the code is passed on, including the blank inside the JSON text.
  EXPECT_EQ(driver.line(R"(emit platform.localNotifications arrived {"title": "High tide"})"), "{}");
  const rt::Value outbox = driver.ask("outbox");
  // The call is recorded with its arguments, and the answer from the file reaches the game, which
  // logs it.
  EXPECT_THAT(textsOf(outbox["calls"]),
              Contains(R"({"extension":"com.zbq.zudi","name":"getZUDI","args":[]})"));
  EXPECT_THAT(textsOf(outbox["log"]), Contains(HasSubstr("zudi:device-1")));
  EXPECT_THAT(textsOf(outbox["log"]), Contains(HasSubstr("arrived: High tide")));
}

TEST_F(DriverTest, TypesIntoTheFieldThatWasTapped) {
  // Stands in for the packaged movie with a single editable field, which the test can find by
  // name.
  const std::string picker = test::zipOf({{"movie.xml", R"(<movie width="1024" height="600">
      <text name="field" x="300" y="200" width="400" height="40" editable="true"/></movie>)"}});
  Driver driver({"--descriptor", package / "descriptors/picker.xml"},
                programWith("combopicker.movie", picker));
  driver.line(UNTIL_THE_MENU);
  // No field has been tapped yet, so the text is accepted and goes nowhere. The check at the end
  // would show it if it had been kept.
  EXPECT_EQ(driver.line("type unheard"), "{}");
  EXPECT_EQ(driver.line("double-tap " + driver.middleOf("name", "field")), "{}");
  // The doubled space and the ö must arrive unchanged.
  driver.line("type two  wörds");
  EXPECT_EQ(driver.find("name", "field")["text"], rt::Value("two  wörds"));
}

TEST_F(DriverTest, MissingArtIsAmongTheErrors) {
  rt::Record index = rt::Value::fromJson(rt::readFile(package / "library/index.json")).record();
  index.erase("logo");
  Driver driver({}, programWith("library/index.json", rt::Value(index).toJson()));
  // The missing picture is reported without stopping the game.
  EXPECT_EQ(driver.line(UNTIL_THE_MENU), RUNNING);
  EXPECT_THAT(textsOf(driver.ask("outbox")["errors"]), Contains("Missing art: logo"));
}

} // namespace
