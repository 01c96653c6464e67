/*
 * Plays scenes to the points at which the game offers a rewarded video, and checks what the player
 * gets for watching it or for leaving early. The same tests run over three roads, chosen by the
 * settings that setupOf makes: the overlay drawn in the app itself, or one of two native
 * extensions that the test imitates by emitting their events. Viewer prepares the storage and the
 * extensions, launches, reports videos as ready and goes to the map; its watch method then hides
 * the differences between the roads from the tests.
 */
#include "play/hidden_object_solver.hpp"
#include "play/player.hpp"
#include "runtime/io/file.hpp"
#include "support/archive.hpp"
#include "support/test_video_overlay.hpp"

namespace test {
namespace {

constexpr const char* MEDIABRIX = "brinmoor.mediaBrix";
constexpr const char* RAVLIN = "com.zbq.airconnector";
constexpr int SCENE = 7;
/// Dawdling this long in that scene leaves two stars.
constexpr double TWO_STAR_SECONDS = 45;

// With autoHide off, the message is still on the screen when the test looks for its text.
constexpr const char* MESSAGE_OVERLAY = R"xml(<promotion>
  <config visibleOn="message" autoHide="false"/>
  <menu id="root"><item type="static" medium="text" width="400" height="200" text="{testingMessage}"/></menu>
</promotion>)xml";

enum class Road { Direct, MediaBrix, Mediation };

// The test library finds this by argument-dependent lookup, and PrintToStringParamName uses its
// output in the test names, so the words must hold nothing but letters, digits and underscores.
void PrintTo(Road road, std::ostream* out) {
  *out << (road == Road::Direct ? "Direct" : road == Road::MediaBrix ? "MediaBrix" : "Mediation");
}

/// What one of the game's three offers is called along the way.
struct Offer {
  const char* title;
  const char* confirmation;
  const char* zone;
  // Goes into the middle of the mediation's names: Helper makes showHelperAd and
  // onHelperRewardGranted.
  std::string placement;
};

const Offer RESCUE{"Rescue! Time Bonus!", "You got 60s!", "Android_Rescue", "Helper"};
const Offer THIRD_STAR{"Congratulations! Star Boost!", "You got a star!", "Android_Rewards", "Success"};
const Offer FREE_STAR{"Bonus! Mission Star", "You got a star!", "", "Neutral"};

Setup setupOf(Road road) {
  Setup setup{.settings = {{"ctx", "googleplay"}}};
  if (road == Road::Direct)
    setup.settings.insert({{"trv", ""}, {"ovr", TEST_VIDEO_OVERLAY}});
  else if (road == Road::MediaBrix)
    setup.settings.insert({"mbr", "appID,1;mode,both"});
  else
    setup.settings.insert({"zbq", "includeSuccess,true;includeHelper,true;includeNeutral,true"});
  return setup;
}

void reachMission(Player& player) {
  player.plantSavedGame(Mode::Normal,
                        {.points = {{.number = SCENE, .list = SavedMission::List::Memory},
                                    {.number = 1, .miniGame = SavedMission::MiniGame::Puzzle}}});
  player.reachMap(Mode::Normal);
}

void runOutOfTime(Player& player) {
  player.openPoint(SCENE);
  // Just begin is called, which clears tutorials and the memorise screen away; nothing is taken,
  // so the time runs out.
  HiddenObjectSolver(player, SavedMission::List::Memory).begin();
  player.await({.className = "TimeUpScreen"}, 200);
}

/// A player on the map of a store build whose networks have videos ready.
class Viewer : public Player {
public:
  // The base is built without launching, so that the overlay's file and the extensions are in
  // place when the game starts. The ready events can follow only after the launch.
  explicit Viewer(Road road) : Player(setupOf(road), false), _road(road) {
    storeTestVideoOverlay();
    installExtension(MEDIABRIX);
    installExtension(RAVLIN);
    launch();
    for (const Offer& offer : {RESCUE, THIRD_STAR, FREE_STAR}) {
      // Both extensions report ready on every road; the settings alone decide which of them the
      // game turns to.
      emit(MEDIABRIX, "ready", offer.zone);
      emit(RAVLIN, "on" + offer.placement + "RewardedAdReady", "firstNeutral");
    }
    reachMission(*this);
  }

  void playScene(double dawdle = 0) {
    openPoint(SCENE);
    HiddenObjectSolver solver(*this, SavedMission::List::Memory);
    solver.begin();
    // The dawdling starts after begin, once the scene has been cleared of what covers it, so that
    // it costs the player time. The solver's solve calls begin again, which does no harm: the
    // tutorials have gone and the memorised pictures are already there.
    wait(dawdle);
    solver.solve();
  }

  /// Takes the offer that is about to come, and watches its video to the end or not.
  void watch(const Offer& offer, bool toTheEnd = true) {
    // The direct road is tapped through like any other screen. On the other two, the reward event
    // is sent before the closing one, and a video left early sends the closing one alone. For
    // RESCUE through the mediation that is showHelperAd, then onHelperRewardGranted, then
    // onHelperRewardedAdDismissed.
    if (_road == Road::Direct) {
      await({.name = "achievementText", .text = offer.title});
      for (const auto* button : {"sureButton", "btn_claimReward", toTheEnd ? "watch" : "leave"})
        tapButton(button);
      EXPECT_EQ(shows({.text = offer.confirmation}), toTheEnd);
      tapButton(toTheEnd ? "btn_closeConfirmation" : "btn_closeFailure");
    } else if (_road == Road::MediaBrix) {
      awaitCall(MEDIABRIX, "show");
      if (toTheEnd)
        emit(MEDIABRIX, "rewardConfirmed", offer.zone);
      emit(MEDIABRIX, "closed", offer.zone);
    } else {
      awaitCall(RAVLIN, "show" + offer.placement + "Ad");
      if (toTheEnd)
        emit(RAVLIN, "on" + offer.placement + "RewardGranted");
      emit(RAVLIN, "on" + offer.placement + "RewardedAdDismissed");
    }
  }

private:
  // Throws instead of recording a failed expectation, so that a test does not go on to send events
  // for a video that never started.
  void awaitCall(const std::string& extension, const std::string& name) {
    if (!waitUntil([&] { return !callsTo(extension, name).empty(); }))
      throw rt::Error("No video was started.");
  }

  Road _road;
};

class RewardedVideo : public testing::TestWithParam<Road> {};

TEST_P(RewardedVideo, GivesALostSceneSixtyMoreSeconds) {
  Viewer player(GetParam());
  runOutOfTime(player);
  player.watch(RESCUE);
  // The check falls between two ticks, after the first has written the new time.
  player.wait(1.5);
  EXPECT_TRUE(player.shows({.text = "01:00"}));
  // The lost time's popup took its hold before the clock stopped, and a pause since ends as any other.
  player.tapButton("onPause");
  player.tapButton("windowOnResume");
  // Sixty seconds on, the counter has not ended yet, because it still shows zero for a whole tick;
  // the popup comes within the next two seconds.
  player.wait(60);
  EXPECT_FALSE(player.shows({.className = "TimeUpScreen"}));
  EXPECT_TRUE(player.waitFor({.className = "TimeUpScreen"}, 2));
}

TEST(RescueVideo, EndsASceneWhoseLastThingsWereStillLeavingWhenTheTimeRanOut) {
  Viewer player(Road::Direct);
  player.openPoint(SCENE);
  HiddenObjectSolver solver(player, SavedMission::List::Memory);
  solver.begin();
  // Two things are left so that both can be tapped in the last moment and still be on their way
  // out at the time-out.
  while (solver.itemsLeft() > 2)
    solver.findNext();
  // Half a second before the time is up, which is half a second before the takes end.
  player.await({.text = "00:01"}, 200);
  player.await({.text = "00:00"}, 2);
  player.wait(0.5);
  // Taps both without waiting for them to leave, unlike findNext, which would let the time run out
  // in between.
  ASSERT_EQ(solver.tapWanted(), 2);
  player.await({.className = "TimeUpScreen"}, 2);
  player.wait(1.5);
  EXPECT_EQ(solver.itemsLeft(), 0);
  // Everything has been found, but the scene stays open behind the time-up popup until the video
  // gives it time to end.
  EXPECT_FALSE(player.shows({.className = "PointSummary"}));

  player.watch(RESCUE);
  EXPECT_TRUE(player.waitFor({.className = "PointSummary"}, 2));
  EXPECT_FALSE(player.shows({.className = "TimeUpScreen"}));
}

TEST_P(RewardedVideo, GivesNothingWhenItIsLeftEarly) {
  Viewer player(GetParam());
  runOutOfTime(player);
  player.watch(RESCUE, false);
  player.wait(2);
  EXPECT_TRUE(player.shows({.className = "TimeUpScreen"}));
}

TEST_P(RewardedVideo, GivesAThirdStar) {
  Viewer player(GetParam());
  player.playScene(TWO_STAR_SECONDS);
  // The dawdling has left two stars, and the video adds the third.
  player.watch(THIRD_STAR);
  player.leaveSummary();
  EXPECT_EQ(player.starsAt(SCENE), 3);
}

TEST_P(RewardedVideo, GivesAFreeStarAfterThreeScenesExceptThroughMediaBrix) {
  Viewer player(GetParam());
  const Query button{.name = "getFreeStar"};
  for (int scenes = 0; scenes < 3; ++scenes) {
    // Looked for before each scene, so the button must be absent after none, one and two scenes.
    EXPECT_FALSE(player.shows(button));
    player.playScene();
    player.leaveSummary();
  }
  ASSERT_EQ(player.shows(button), GetParam() != Road::MediaBrix);
  if (GetParam() == Road::MediaBrix)
    return;

  // The search for the number is kept to this marker, as a 3 may stand elsewhere on the map. One
  // scene played three times counts as 3 stars, and the free star makes 4.
  const auto marker = rt::ref(player.find({.art = "currentStars"})->parent());
  EXPECT_TRUE(player.find({.text = "3"}, marker.get()));
  player.tapOn(button);
  player.watch(FREE_STAR);
  EXPECT_TRUE(player.find({.text = "4"}, marker.get()));
  EXPECT_FALSE(player.shows(button));
}

INSTANTIATE_TEST_SUITE_P(, RewardedVideo, testing::Values(Road::Direct, Road::MediaBrix, Road::Mediation),
                         testing::PrintToStringParamName());

TEST(Interstitial, IsAskedForWhenTimeRunsOutAndIsAMessageOnTheDesktop) {
  for (const std::string context : {"googleplay", "desktop"}) {
    // Both runs have the same settings but for the context: the store build calls the extension
    // once, while the desktop build calls nothing and shows the overlay's message.
    Player player({.settings = {{"ctx", context}, {"zap", "key"}, {"ovr", "message"}}}, false);
    rt::File(rt::Folder::Storage, "message.pak").write(zipOf({{"message.xml", MESSAGE_OVERLAY}}));
    player.installExtension("brinmoor.heyzap");
    player.launch();
    reachMission(player);
    runOutOfTime(player);
    EXPECT_EQ(player.callsTo("brinmoor.heyzap", "showInterstitial").size(), context == "desktop" ? 0u : 1u);
    EXPECT_EQ(player.shows({.text = "Full screen ad called"}), context == "desktop");
  }
}

} // namespace
} // namespace test
