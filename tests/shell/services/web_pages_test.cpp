/*
 * Tests the pages that the shell shows inside a game: the catalogue of more games and a smaller
 * panel of reviews, both served from a loopback server. The pages are loaded, tried out in a child
 * process, laid out and then shown, or replaced by a message that fits the reason for the failure.
 * Several tests stop between these steps to check that the game keeps running and that closing a
 * page ends the work on it. The others cover links, close addresses and the pictures used in place
 * of pages.
 */
#include "runtime/core/off_loop.hpp"
#include "runtime/core/rehearsal.hpp"
#include "runtime/display/text_field.hpp"
#include "runtime/io/http.hpp"
#include "runtime/platform/web_view.hpp"
#include "shell/host/app_controller.hpp"
#include "shell/hosted_game.hpp"
#include "shell/services/web_view_reviews.hpp"
#include "shell/startup/qv_game_wrapper.hpp"
#include "shell/store/app_context.hpp"
#include "support/large_pictures.hpp"
#include "support/loopback_server.hpp"
#include "support/processes.hpp"

#include <gmock/gmock.h>

#include <signal.h>

namespace shell {
namespace {

using testing::ElementsAre;

const test::Query WEB_VIEW{.className = "WebView"};
const test::Query PAGE{.className = "MoreGamesShim"};

class WebPages : public testing::Test {
protected:
  void launch(std::map<std::string, std::string> settings = {}, rt::Size frame = {1024, 600}) {
    // insert() keeps an existing entry, so a test that passes its own "ctx" is not overruled by
    // this default.
    settings.insert({"ctx", "googleplay"});
    _app.reset();
    _app =
        std::make_unique<test::HostedGame>(test::Setup{.settings = settings,
                                                       .services = {{"moreGames", _server.url()},
                                                                    {"gameData", _server.url()},
                                                                    {"moreGamesCloseHost", "close.example"}},
                                                       .frame = frame});
    _app->launch();
    // Drops what was heard during launch so that tests see only the catalogue's own messages.
    _app->heard();
  }

  void serve(const std::string& path, const std::string& body) {
    _server.answer(path, {.body = "<html><body>" + body + "</body></html>", .contentType = "text/html"});
  }

  void openMoreGames() {
    _app->command("qvRequestShowMoreGames");
    _app->wait(0.5);
  }

  // Needs a launched app, since it takes the stage and the link handler from it. The caller must
  // keep the result for as long as the panel is wanted.
  rt::Ref<WebViewReviews> reviews() const {
    return rt::make<WebViewReviews>(_app->stage(), rt::Rect{100, 100, 400, 300},
                                    QVGameWrapper::instance().ctx->urlHandler, _server.url("/news"));
  }

  /// Opens the catalogue and the reviews on the same page, which is refused for its size.
  void expectRefused(const std::string& body) {
    launch();
    serve("/v/2/googleplay/brinmoor/", body);
    serve("/news", body);
    const auto page = reviews();
    openMoreGames();
    ASSERT_TRUE(_app->waitFor({.text = "This page is too large to show.\nPlease use your back button"}));
    // The text is matched in part: the catalogue adds a line about the back button, yet both
    // messages are counted.
    EXPECT_EQ(_app->findAll({.text = "This page is too large to show."}).size(), 2U) << "and the reviews";
    // A page refused for its size must not be blamed on the connection.
    EXPECT_FALSE(_app->shows({.text = "internet connection"}));
    EXPECT_FALSE(_app->shows(WEB_VIEW));
    _app->tap({500, 100});
    EXPECT_FALSE(_app->shows(PAGE));
  }

  // Declared before the app, so the app is destroyed while its server still exists.
  test::LoopbackServer _server;
  std::unique_ptr<test::HostedGame> _app;
};

TEST_F(WebPages, TheCatalogueHandsLinksOnAndClosesByItsCloseAddresses) {
  launch({{"dev", "default"}});
  // The wrapper address is recognised in mixed case, and the configured host with or without its
  // closing slash.
  for (const std::string close : {"WRAPPER://Close/", "http://close.example", "http://close.example/"}) {
    serve("/v/2/googleplay/brinmoor/",
          "<p><a href='market://details?id=other'>Buy</a></p><p><a href='" + close + "'>Leave</a></p>");
    openMoreGames();
    _app->tapOn({.text = "Buy"});
    _app->wait(0.2);
    EXPECT_THAT(_app->outbox().links, ElementsAre("market://details?id=other"));
    _app->tapOn({.text = "Leave"});
    EXPECT_FALSE(_app->shows(WEB_VIEW) || _app->shows(PAGE)) << close;
    // The close address is used up by the shell and not handed on as a link, so the count does not
    // grow.
    EXPECT_EQ(_app->outbox().links.size(), 1U);
    EXPECT_THAT(_app->heard(), ElementsAre("qvwMoreGamesShowing", "qvwMoreGamesDismissed"));
  }
  // Stat 3 is logged once for each of the three openings. The projection uses at(), which throws
  // if a request lacks the field.
  EXPECT_EQ(std::ranges::count(_server.requests("/api/logStat"), "3",
                               [](const auto& request) { return request.fields.at("stat"); }),
            3);
}

TEST_F(WebPages, ACatalogueThatFailsSaysSoAndClosesOnATap) {
  // A "dev" value other than "default" becomes the last part of the page's address, as the request
  // check below shows.
  launch({{"dev", "studio"}});
  auto& document = QVGameWrapper::instance();
  // Together with this render mode, the offset of 12 is taken off at the top and the bottom: 600
  // less 24 leaves the height of 576.
  document.renderMode = "gpu";
  document.ctx->yOffset = 12;
  _app->command("qvRequestShowMoreGames");
  // A tap while the page is still loading does not close it; the same tap does once the failure is
  // shown.
  _app->tap({500, 100});
  EXPECT_TRUE(_app->shows({.text = "Loading..."}));
  EXPECT_EQ(_app->find(PAGE)->stageBounds(), (rt::Rect{0, 12, 1024, 576}));

  EXPECT_TRUE(_app->waitFor({.text = "This feature requires an internet connection."}));
  EXPECT_EQ(_server.requests("/v/2/googleplay/brinmoor/studio/").size(), 1U);
  _app->tap({500, 100});
  EXPECT_FALSE(_app->shows(PAGE));
}

TEST_F(WebPages, APageRefusedForItsSizeOrItsMemorySaysSoAndNotThatTheConnectionFailed) {
  // Small tables with a huge column span: the text is only some 30,000 characters long, but laying
  // it out would take far too much memory. The other body is refused for plain length, two
  // mebibytes of one letter.
  std::string wide;
  while (wide.size() < 30'000)
    wide += R"(<table><tr><td colspan="100000000">a</td></tr></table>)";
  for (const std::string& body : {std::string(2 << 20, 'a'), wide})
    expectRefused(body);
}

TEST_F(WebPages, APageWithinEveryCountThatTakesTooMuchMemoryToLayOutIsRefused) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer reserves its memory ahead, so the trial's address space does not grow.";
#endif
  // A hundred rows of a table padded to the widest: half a gigabyte of cells for a few hundred elements,
  // laid out within the trial's time.
  std::string deep = R"(<table><tr><td colspan="32769">a</td></tr>)";
  // Starts at 1 because the wide row is already there. A hundred rows of 32,769 cells make
  // 3,276,900 cells from very little text.
  for (int row = 1; row < 100; ++row)
    deep += "<tr><td>b</td></tr>";
  deep += "</table>";
  expectRefused(deep);
}

TEST_F(WebPages, ACatalogueThatIsClosedWhileLoadingNeverAppears) {
  launch();
  serve("/v/2/googleplay/brinmoor/", "Games");
  _app->command("qvRequestShowMoreGames");
  // Goes back before any reply could be handled; the page that arrives afterwards must be ignored.
  _app->back();
  _app->wait(0.5);
  EXPECT_FALSE(_app->shows(WEB_VIEW));
}

TEST_F(WebPages, ACatalogueIsTriedWhileTheGameGoesOnAndClosingItEndsItsTrial) {
  launch();
  std::string words;
  while (words.size() < 200'000)
    words += "word ";
  // Long enough in its trial to be caught at it.
  serve("/v/2/googleplay/brinmoor/", words);
  // From here the test waits for requests itself and takes one step at a time, so it can look at
  // the state in between.
  _app->allowRequests(0);
  _app->command("qvRequestShowMoreGames");
  // Ends as soon as the trial's child process is seen, and after 30 frames at the latest so that a
  // failure cannot hang the test.
  for (int frame = 0; frame < 30 && test::childProcesses().empty(); ++frame) {
    rt::awaitRequests(60);
    _app->step();
  }
  const auto trials = test::childProcesses();
  ASSERT_EQ(trials.size(), 1U);
  // A stopped process cannot finish, so the next second shows how the game behaves during a trial,
  // however fast the machine is.
  kill(trials[0], SIGSTOP);
  _app->wait(1);
  EXPECT_TRUE(_app->shows({.text = "Loading..."}));
  // The same process id as before proves that the trial was neither given up nor started again.
  EXPECT_EQ(test::childProcesses(), trials);
  _app->back();
  EXPECT_FALSE(_app->shows(PAGE));
  // Closing the page has to get rid of the child even though it is stopped.
  EXPECT_TRUE(test::childProcesses().empty());
}

TEST_F(WebPages, ACatalogueIsLaidOutAndItsPicturesDecodedWhileTheGameGoesOn) {
  launch();
  _server.answer("/v/2/googleplay/brinmoor/sea.png", {.body = test::largePicture(1500)});
  serve("/v/2/googleplay/brinmoor/",
        "<style>div div div { color: #102030 }</style><div style='background: url(sea.png)'><div><div>"
        "Games</div></div></div>");
  // Waits up to 60 seconds for one kind of background work and then runs a single frame, so each
  // stage of loading can be stepped through.
  const auto frameAfter = [&](void (*await)(double)) {
    await(60);
    _app->step();
  };
  _app->allowRequests(0);
  _app->command("qvRequestShowMoreGames");
  // The order follows the page: its text arrives, the trial ends, the work off the loop ends, and
  // then the picture arrives. Only after that is the picture tried and decoded.
  frameAfter(rt::awaitRequests);
  frameAfter(rt::awaitRehearsals);
  frameAfter(rt::awaitOffLoop);
  frameAfter(rt::awaitRequests);
  EXPECT_TRUE(test::childProcesses().empty()) << "the frame that receives the picture does not decode it";
  EXPECT_TRUE(_app->shows({.text = "Loading..."}));

  // Requests may take their time again, and the remaining stages run until the page appears.
  _app->allowRequests(60);
  ASSERT_TRUE(_app->waitFor(WEB_VIEW));
  EXPECT_TRUE(_app->shows({.text = "Games"}));
  EXPECT_EQ(_app->findAll({.className = "Bitmap"}).size(), 1U);
}

TEST_F(WebPages, AnotherBaseReplacesOnlyTheStartOfTheAddress) {
  launch();
  serve("/other/v/2/googleplay/brinmoor/", "Other games");
  // The given base takes the place of the server's address, while the path from "v/2" on stays the
  // same, as the address served above shows.
  QVGameWrapper::instance().appController->showMoreGames("", _server.url("/other/"));
  EXPECT_TRUE(_app->waitFor(WEB_VIEW));
}

TEST_F(WebPages, APictureStandsInWhereLinksAreNotAllowed) {
  // The portrait frame picks the picture ending in P, and the landscape one below the picture
  // ending in L.
  launch({{"ctx", "ark"}}, {600, 1024});
  openMoreGames();
  EXPECT_EQ(_app->find({.art = "moregamesP.jpg"})->stageBounds(), (rt::Rect{0, 0, 600, 1024}));

  launch({{"loc", "true"}, {"stg", "noScaleForced"}}, {1280, 900});
  openMoreGames();
  EXPECT_EQ(_app->find({.art = "moregamesL.jpg"})->stageBounds(), (rt::Rect{0, 0, 1280, 900}));
  _app->tapOn({.art = "moregamesL.jpg"});
  EXPECT_FALSE(_app->shows(PAGE));
  // With the picture in place the page is not even requested.
  EXPECT_TRUE(_server.requests("/v/2/googleplay/brinmoor/").empty());
}

TEST_F(WebPages, ReviewsShowOnlyWhenLoadedAndWanted) {
  launch();
  serve("/news", "<a href='https://example.org/review'>Read</a>");
  const auto page = reviews();
  // Hidden before it has loaded: the finished page has to wait for show() instead of appearing by
  // itself.
  page->hide();
  _app->wait(0.5);
  EXPECT_FALSE(_app->shows(WEB_VIEW));
  page->show();
  _app->tapOn({.text = "Read"});
  EXPECT_THAT(_app->outbox().links, ElementsAre("https://example.org/review"));
  page->dispose();
  // A disposed panel cannot be brought back.
  page->show();
  EXPECT_FALSE(_app->shows(WEB_VIEW));

  _server.answer("/news", {.status = 500});
  const auto failing = reviews();
  EXPECT_TRUE(_app->waitFor({.text = "Please check your internet connection."}));
  EXPECT_FALSE(_app->shows(WEB_VIEW));
  // Hiding takes the failure message away as well as the page.
  failing->hide();
  EXPECT_FALSE(_app->shows({.text = "Please check"}));
}

} // namespace
} // namespace shell
