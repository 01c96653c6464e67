#include "runtime/display/text_field.hpp"
#include "runtime/platform/application.hpp"
#include "shell/hosted_game.hpp"
#include "shell/startup/platform_extensions.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Startup, TheSecondPhaseComesAfterOneSecond) {
  // A square frame has no longer side, and the check below expects it to count as portrait.
  test::HostedGame app({.frame = {600, 600}});
  app.start();
  EXPECT_EQ(QVGameWrapper::instance().orientation, "portrait");
  // At 0.95 seconds the second phase must still be pending; the further 0.05 completes the second,
  // and only then may the controller exist and the loading text go.
  app.wait(0.95);
  EXPECT_TRUE(app.shows({.text = "Loading..."}));
  EXPECT_EQ(QVGameWrapper::instance().appController, nullptr);
  app.wait(0.05);
  EXPECT_FALSE(app.shows({.text = "Loading..."}));
  EXPECT_TRUE(app.logged("Fully Initialized."));
  EXPECT_TRUE(rt::application().keepsAwake());
}

TEST(Startup, EveryPackagedDescriptorStartsAndKeepsItsProportions) {
  for (const auto& entry :
       std::filesystem::directory_iterator(rt::Environment::findPackage() / "descriptors")) {
    test::HostedGame app({.descriptorFile = entry.path()});
    // The window is made square before the start, so a descriptor of other proportions would be
    // distorted by any mode that stretches to fit.
    app.stage().setWindowSize({800, 800});
    app.start();
    // Either the game itself or its load button counts as started, as a descriptor may lead to one
    // or the other.
    EXPECT_TRUE(app.waitUntil([&] { return app.isGameShown() || app.shows({.name = "btn_loadgame_game"}); }))
        << entry.path();
    EXPECT_EQ(app.stage().scaleMode(), rt::ScaleMode::ShowAll);
    EXPECT_FALSE(rt::descriptor().xml().child("services")) << "A packaged descriptor must send nothing.";
  }
}

TEST(Startup, AGameRunsWithEveryServiceSwitchedOnAndNoSdkThere) {
  std::map<std::string, std::string> settings;
  for (const std::string& key : rt::split(
           "ana flr eml qui lts sem goo agc rat not loc var ovr dso gsa gta ask pmp adm mbr adc hyp ssa aps "
           "apn loo trv hua xpl adb fus pmk vun lov cbi zap mco",
           " "))
    settings[key] = "true";
  settings["ctx"] = "googleplay";
  // The settings map outlives the rounds, so the second one runs with all the same switches plus
  // "zbq", which is present but empty. The application is new in each round.
  for (const bool mediated : {false, true}) {
    if (mediated)
      settings["zbq"] = "";
    test::HostedGame app({.settings = settings});
    app.launch();
    for (const auto* state : {"main_menu", "playing", "level_end", "game_end"})
      app.call("reportGameState", {state});
    for (const auto* call : {"showAdvertisement", "showAchievements", "displayScoreboard", "submitScore"})
      app.call(call);
    app.command("qvRequestPauseGame");
    app.command("qvRequestShowMoreGames");
    EXPECT_FALSE(app.logged("failed api call")) << mediated;
  }
}

TEST(Startup, SettingsShapeTheStage) {
  struct Case {
    std::string stg, qua;
    rt::ScaleMode mode;
    rt::Quality quality;
  };
  // Names are matched with their case: "high" gives High, but "HIGH" is unknown and falls to Low.
  // An unknown "stg" likewise falls to ShowAll.
  for (const Case& row :
       std::vector<Case>{{"noScaleForced", "best", rt::ScaleMode::NoScale, rt::Quality::Best},
                         {"noScaleBottomAlign", "medium", rt::ScaleMode::NoBorder, rt::Quality::Medium},
                         {"exact", "high", rt::ScaleMode::ExactFit, rt::Quality::High},
                         {"other", "HIGH", rt::ScaleMode::ShowAll, rt::Quality::Low}}) {
    test::HostedGame app({.settings = {{"stg", row.stg}, {"qua", row.qua}, {"wid", "800"}, {"hei", "-1"}}});
    app.launch();
    EXPECT_EQ(app.stage().scaleMode(), row.mode) << row.stg;
    EXPECT_EQ(app.stage().quality(), row.quality) << row.qua;
    // The width of 800 is taken as given, while the height of -1 is not used and the window is 600
    // high.
    EXPECT_EQ(app.stage().windowSize(), (rt::Size{800, 600}));
  }
}

TEST(Startup, ChannelsArePolledOneByOne) {
  // The same channel list is used for both contexts, so the difference in polling comes from "ctx"
  // alone.
  for (const std::string context : {"appebee", "googleplay"}) {
    test::HostedGame app(
        {.settings = {{"ctx", context}, {"zbq", ""}, {"not", "one;t.wo;three"}, {"dbg", "logcat"}}});
    app.installExtension(std::string(QVNotifyExtension::EXTENSION_ID));
    app.launch();
    const auto polls = app.callsTo(QVNotifyExtension::EXTENSION_ID, "checkPollService");
    if (context == "googleplay") {
      EXPECT_THAT(polls, IsEmpty());
    } else {
      // "t.wo" holds a full stop and is refused with a log entry, yet "three" after it is still
      // polled: one bad channel must not end the loop. The extension is initialised once, not once
      // per channel.
      EXPECT_THAT(polls, ElementsAre(rt::List{"one", context}, rt::List{"three", context}));
      EXPECT_THAT(app.callsTo(QVNotifyExtension::EXTENSION_ID, "initExtension"), SizeIs(1));
      EXPECT_TRUE(app.logged("Error creating poll service:Channel must be alphanumeric"));
    }
  }
}

TEST(Startup, ThePlatformsExtensionsAreUsedWhereTheyAreSupported) {
  test::HostedGame app({.settings = {{"rat", "4"}, {"loc", "true"}, {"dbg", "logcat"}}});
  for (const auto id : {RatingPrompt::EXTENSION_ID, LocalNotifications::EXTENSION_ID})
    app.installExtension(std::string(id), {{"isSupported", true}});
  app.launch();
  // The setting is the text "4", but the extension must receive a number, as its eighth argument.
  EXPECT_EQ(app.callsTo(RatingPrompt::EXTENSION_ID, "create").at(0).at(7), rt::Value(4));
  app.command("customCommand", {"incrementRatingPrompt"});
  EXPECT_THAT(app.callsTo(RatingPrompt::EXTENSION_ID, "incrementEventCount"), SizeIs(1));

  app.call("scheduleLocalNotification", {90, "Tide", "Come in"});
  const auto scheduled = app.callsTo(LocalNotifications::EXTENSION_ID, "schedule");
  // The first notification was scheduled by the launch, the second by the call above. That call
  // gave three arguments; the extension gets six, with 100 in front and an empty text and an empty
  // record behind.
  ASSERT_THAT(scheduled, SizeIs(2));
  EXPECT_EQ(scheduled[0].at(2), rt::Value("Come back!"));
  EXPECT_THAT(scheduled[1], ElementsAre(100, 90, "Tide", "Come in", "", rt::Record()));
  app.emit(LocalNotifications::EXTENSION_ID, "received",
           R"({"title": "T", "message": "M", "extra": {"coins": 5}})");
  EXPECT_TRUE(app.logged(R"(received: T/ M /{"coins":5})"));
}

TEST(DebugPanel, AClickPagesThroughItAndThenHidesIt) {
  test::HostedGame app({.settings = {{"dbg", "true"}}});
  app.launch();
  std::string accents;
  // The 500 letters fill the first page exactly, so one click leaves just "rest". Each letter
  // takes two bytes in UTF-8, which makes a page cut at 500 bytes fail here.
  for (int i = 0; i < 500; ++i)
    accents += "é";
  DebugLog::instance().textDebugNew(accents + "rest");
  const auto panel = std::dynamic_pointer_cast<rt::TextField>(app.find({.name = "tField"}));
  app.tap(*panel);
  EXPECT_EQ(panel->text(), "rest");
  app.tap(*panel);
  EXPECT_FALSE(panel->visible());
  // Hiding the panel is not final: the next message appears on the screen again, with a line break
  // added.
  textDebug("again");
  EXPECT_TRUE(app.shows({.text = "again\n"}));
}

} // namespace

} // namespace shell
