/*
 * Drives a hosted game through its newsletter, tracking, push, quick-launch and sharing services
 * and checks what the player and the outside services get to see. A test builds a HostedGame from
 * settings, services and a frame size, installs extensions, launches, and then acts by calls,
 * commands, taps or emitted events. Results are read back from the stage, the log, the outbox of
 * opened links and the recorded extension calls. Settings and extensions are in place before
 * launch(), because the services are set up during it.
 */
#include "runtime/display/picture.hpp"
#include "runtime/io/file.hpp"
#include "runtime/io/url.hpp"
#include "runtime/platform/extension.hpp"
#include "shell/hosted_game.hpp"
#include "shell/services/retention_manager.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace shell {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

constexpr auto FLURRY = "platform.flurry";
constexpr auto GOOGLE = "platform.googleAnalytics";
const test::Query EMAIL_BUTTON{.art = "shell/emailOverlay.png"};

bool showOffer() {
  return RetentionManager::instance().showEmailSignUpAd();
}

TEST(Newsletter, TheMenuButtonComesAndGoesAndOpensAPreparedMessage) {
  // No game name is set here, so the subject further down ends in "- game". The address comes from
  // the newsletterList service, since the setting carries no list of its own.
  test::HostedGame app(
      {.settings = {{"eml", "yLocation,120;showEmailAd,false"}, {"stg", "noScaleForced"}},
       .services = {{"newsletterList", "news@example.org"}, {"privacyPolicy", "https://example.org/p"}},
       .frame = {2048, 1200}});
  app.launch();
  // The setting turns the offer off with showEmailAd,false, yet the menu button below still works:
  // the two are switched separately.
  EXPECT_FALSE(showOffer());
  app.call("reportGameState", {"main_menu"});
  // The yLocation of 120 lands at 240 on this 2048 by 1200 frame, a factor of two, and the button
  // sits against the left edge.
  EXPECT_EQ(app.find(EMAIL_BUTTON)->stageBounds(), (rt::Rect{0, 240, 176, 176}));
  app.tapOn(EMAIL_BUTTON);
  const std::string link = app.outbox().links.at(0);
  EXPECT_THAT(link,
              StartsWith("mailto:news@example.org?subject=Newsletter%20Sign%20Up%20From%20-%20game&body="));
  // The body is compared after decoding because its line break and the privacy address travel
  // percent-encoded in the link.
  EXPECT_THAT(rt::percentDecode(link), EndsWith("information.\nhttps://example.org/p"));
  // A state other than the main menu takes the button away again.
  app.call("reportGameState", {"more_games"});
  EXPECT_FALSE(app.shows(EMAIL_BUTTON));
}

TEST(Newsletter, TheOfferCoversTheGameUntilOneOfItsButtonsIsTapped) {
  // A landscape and a portrait frame, since the offer has to fill either one.
  for (const rt::Size frame : {rt::Size{1024, 600}, {600, 1024}}) {
    // The setting's own list address is used and its name changes the end of the subject to ":
    // reef", written %3A%20reef in the link.
    test::HostedGame app(
        {.settings = {{"eml", "name,reef;list,own@example.org"}, {"flr", "key"}}, .frame = frame});
    app.installExtension(FLURRY);
    app.launch();
    // Asking twice answers true both times, but the search below finds one movie: a second request
    // does not stack another offer.
    EXPECT_TRUE(showOffer() && showOffer());
    app.call("reportGameState", {"playing"});
    const auto offers = app.findAll({.className = "Movie"});
    ASSERT_EQ(offers.size(), 1U);
    EXPECT_EQ(offers[0]->stageBounds().size(), frame);
    // A point in the corner, far from the buttons, still hits the offer, so taps there cannot
    // reach the game below.
    EXPECT_EQ(&app.hit({5, 5}), offers[0].get());

    app.tapOn({.text = "No thanks"});
    // The list keeps its reference to the movie, so the movie can still be asked for its stage
    // after it has been taken down.
    EXPECT_FALSE(offers[0]->stage());
    // Declining is not remembered against the player: the offer can be shown again at once.
    EXPECT_TRUE(showOffer());
    app.tapOn({.text = "Sign me up"});
    EXPECT_FALSE(offers[0]->stage());
    EXPECT_THAT(app.outbox().links,
                ElementsAre(StartsWith(
                    "mailto:own@example.org?subject=Newsletter%20Sign%20Up%20From%20%3A%20reef&")));
    EXPECT_THAT(app.callsTo(FLURRY, "logEvent"),
                ElementsAre(rt::List{"EmailCancelledFromAd"}, rt::List{"EmailOpenedFromAd"}));
  }
}

TEST(Newsletter, ThereIsNoOfferWithoutTheSettingAndADamagedDownloadGivesWayToThePackagedMovie) {
  // One pass has the setting left out and the other has it present; the first character of the
  // value tells the checks below which answer to expect for both offer and button.
  for (const char* setting : {test::Setup::ABSENT, ""}) {
    test::HostedGame app({.settings = {{"eml", setting}}});
    // The damaged file is in storage before launch, where the offer would look for a downloaded
    // movie. It must not stop the offer from appearing.
    rt::File(rt::Folder::Storage, "newsletterSignUp-l.movie").write("damaged");
    app.launch();
    app.call("reportGameState", {"main_menu"});
    EXPECT_EQ(showOffer(), *setting == '\0');
    EXPECT_EQ(app.shows(EMAIL_BUTTON), *setting == '\0');
  }
}

TEST(Tracking, EventsReachBothTrackersAndTheKeysStayOutOfTheLog) {
  // Both keys contain the word "secret", so one search of the log at the end covers them both.
  test::HostedGame app({.settings = {{"ana", "UA-secret"}, {"flr", "flurry-secret"}, {"dbg", "logcat"}}});
  app.installExtension(FLURRY);
  app.installExtension(GOOGLE);
  app.launch();
  // The extra record reaches only the Flurry call; the screen view carries just the tracker's key
  // and the event name.
  app.call("logEvent", {"won", rt::Record{{"stars", 3}}});
  app.call("logEvent", {"bare"});
  app.command("qvRequestQuitGame");

  const auto view = [](const char* name) { return rt::List{"UA-secret", name}; };
  // Launching and quitting are reported besides the game's own two events, and the order of the
  // calls counts. The launch has no counterpart in the Flurry list below.
  EXPECT_THAT(app.callsTo(GOOGLE, "trackScreenView"),
              ElementsAre(view("GameLaunch"), view("won"), view("bare"), view("GameQuit")));
  EXPECT_THAT(app.callsTo(FLURRY, "logEvent"),
              ElementsAre(rt::List{"won", rt::Record{{"stars", 3}}}, rt::List{"bare"}, rt::List{"GameQuit"}));
  EXPECT_EQ(app.callsTo(FLURRY, "endSession").size(), 1U);
  EXPECT_TRUE(app.logged("TrackingManager: GameQuit"));
  EXPECT_FALSE(app.logged("secret"));
}

TEST(Tracking, ATrackerThatFailsToStartStaysOff) {
  test::HostedGame app({.settings = {{"ana", "id"}, {"flr", "key"}, {"dbg", "logcat"}}});
  // The handler throws on whatever it is asked, so setting up this tracker fails. The error has to
  // end in a log line and not in a failed launch.
  rt::Extension::install(FLURRY,
                         [](const std::string&, const rt::List&) -> rt::Value { throw rt::Error("No."); });
  app.launch();
  app.deactivate();
  EXPECT_TRUE(app.logged("Problem setting up flurry."));
  EXPECT_THAT(app.callsTo(FLURRY, "logEvent"), IsEmpty());
}

TEST(Push, OpensTheLinkOfANotificationThatThePlayerAnswered) {
  constexpr auto PUSH = "platform.push";
  // The second pass sends the same events with notifications unavailable and expects no link at
  // all.
  for (const bool available : {true, false}) {
    test::HostedGame app(
        {.settings = {{"dbg", "logcat"}}, .services = {{"pushApplicationId", "id"}, {"pushSender", "12"}}});
    app.installExtension(PUSH, {{"areNotificationsAvailable", available}});
    app.launch();
    // The token arrives as a JSON string and must not turn up in the log, although logging is on.
    app.emit(PUSH, "tokenRegistered", R"("secret")");
    // A notification that merely arrives while the game is in front opens nothing, because the
    // player has not answered it.
    app.emit(PUSH, "foregroundNotification", R"({"data":{"link":"https://example.org/0"}})");
    app.emit(PUSH, "resumedFromNotification", R"({"data":{"link":"https://example.org/1"}})");
    // Data that is not JSON is dropped without disturbing the events after it.
    app.emit(PUSH, "resumedFromNotification", "garbled");
    // Link 2 stays closed: link 1 has used up the player's last act, and nothing has been done
    // since.
    app.emit(PUSH, "alertDismissed", R"({"data":{"link":"https://example.org/2"}})");
    // The player came back from the first link's page.
    app.deactivate();
    // Coming back to the game counts as a new act, which lets link 3 open.
    app.activate();
    app.emit(PUSH, "alertDismissed", R"({"data":{"link":"https://example.org/3"}})");

    EXPECT_FALSE(app.logged("secret"));
    if (available) {
      EXPECT_THAT(app.callsTo(PUSH, "initGameThrive"), ElementsAre(rt::List{"id", "12", true}));
      EXPECT_THAT(app.outbox().links, ElementsAre("https://example.org/1", "https://example.org/3"));
    } else {
      EXPECT_THAT(app.outbox().links, IsEmpty());
    }
  }
}

TEST(Push, AFloodOfNotificationsOpensOneLinkForEachActOfThePlayer) {
  constexpr auto PUSH = "platform.push";
  test::HostedGame app({.services = {{"pushApplicationId", "id"}, {"pushSender", "12"}}});
  app.installExtension(PUSH, {{"areNotificationsAvailable", true}});
  app.launch();
  // Sends 5000 answered alerts with numbered links, such as a0 to a4999. The doubled braces are
  // fmt's way of writing literal ones.
  const auto flood = [&](const std::string& link) {
    for (int alert = 0; alert < 5000; ++alert)
      app.emit(PUSH, "alertDismissed", fmt::format(R"({{"data":{{"link":"{}{}"}}}})", link, alert));
  };
  flood("https://example.org/a");
  // A tap renews the allowance, as leaving and returning does further down. The first flood needs
  // neither, so one link is allowed from launch on, and in each flood only number 0 gets through.
  app.tap({0, 0});
  flood("https://example.org/b");
  app.deactivate();
  app.activate();
  flood("https://example.org/c");
  EXPECT_THAT(app.outbox().links,
              ElementsAre("https://example.org/a0", "https://example.org/b0", "https://example.org/c0"));
  EXPECT_TRUE(app.logged("one act of the player opens one link at most"));
}

TEST(QuickLaunch, ItsOverlayDisplacesTheOthersAndBothItAndTheButtonOpenTheSettings) {
  constexpr auto LOCK_SCREEN = "platform.lockScreen";
  const test::Query button{.art = "shell/lockscreen.png"};
  for (const rt::Size frame : {rt::Size{1024, 600}, {600, 1024}}) {
    // The overlay list names notifyDynamic first, yet quickLaunch is the one that must be showing
    // at the menu.
    test::HostedGame app(
        {.settings = {{"qui", "true"}, {"ovr", "notifyDynamic;quickLaunch"}}, .frame = frame});
    app.installExtension(LOCK_SCREEN);
    app.launch();
    app.wait(0.5);
    app.call("reportGameState", {"main_menu"});
    EXPECT_EQ(app.callsTo(LOCK_SCREEN, "showOptIn").size(), 1U);
    EXPECT_FALSE(app.shows({.name = "notifyDynamic"}));
    // The button is aligned to the right edge in both orientations.
    EXPECT_EQ(app.find(button)->stageBounds().right(), frame.width);
    app.tapOn(button);
    app.tapOn({.text = "Tap here to adjust"});
    // One call comes from the button and one from the overlay's text, so both paths are covered by
    // the count.
    EXPECT_EQ(app.callsTo(LOCK_SCREEN, "showSettings").size(), 2U);
    app.call("reportGameState", {"playing"});
    EXPECT_FALSE(app.shows(button) || app.shows({.name = "quickLaunch"}));
  }
}

TEST(Sharing, APictureIsWrittenOverTheLastAndSharedWithTheStoreLink) {
  constexpr auto SHARE = "platform.share";
  test::HostedGame app(
      {.settings = {{"ctx", "amazon"}}, .services = {{"googlePlayStore", "https://store.example"}}});
  app.installExtension(SHARE);
  app.launch();
  const rt::File file(rt::Folder::Documents, "image_for_share.jpg");
  const auto share = [&](double side) {
    app.call("shareImage", {rt::Picture::compose({side, side})->encodePng(), "Title", "Look!"});
  };

  // A directory that is not empty stands at the file's own path, so the picture cannot be written.
  // Nothing may then be shared, since the extension is given only a path.
  std::filesystem::create_directories(file.nativePath() / "in the way");
  share(8);
  EXPECT_THAT(app.callsTo(SHARE, "shareImage"), IsEmpty());
  std::filesystem::remove_all(file.nativePath());
  share(8);
  // The second, larger picture replaces the first in the same file, which is why the width is
  // checked against 16 and not 8.
  share(16);
  // FF D8 opens a JPEG, so the PNG handed in has been converted on the way.
  EXPECT_THAT(file.read(), StartsWith("\xFF\xD8"));
  EXPECT_GE(rt::Picture::decode(file.read())->width(), 16);
  // The second share is examined. Its text is the game's message, a fixed phrase and the store
  // address; the referrer's inner equals sign is written %3D so that it stays part of one
  // parameter.
  EXPECT_EQ(app.callsTo(SHARE, "shareImage").at(1),
            (rt::List{file.nativePath().string(), "Title",
                      "Look! Play for free - https://store.example/store/apps/details?id=air.brinmoor"
                      "&referrer=utm_source%3DshareImage"}));
}

} // namespace
} // namespace shell
