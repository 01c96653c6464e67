/*
 * Serves pages from a loopback server to a web view on a test stage, then checks the events that
 * the view reports and the objects that it lays out. A page passes through its request, a trial in
 * a child process and work off the loop, with frames between them that take up each result. The
 * fixture lists events in the order they come, and tests that load several pages empty that list
 * between them. The later tests step through these stages one at a time, to catch the view in the
 * middle of a load.
 */
#include "runtime/core/off_loop.hpp"
#include "runtime/core/rehearsal.hpp"
#include "runtime/display/picture.hpp"
#include "runtime/display/pointer.hpp"
#include "runtime/io/http.hpp"
#include "runtime/loading/picture_budget.hpp"
#include "runtime/platform/web_view.hpp"
#include "runtime/render/snapshot.hpp"
#include "support/descriptor_limit.hpp"
#include "support/large_pictures.hpp"
#include "support/loopback_server.hpp"
#include "support/processes.hpp"
#include "support/test_app.hpp"

#include <gmock/gmock.h>

#include <cerrno>
#include <signal.h>

namespace {

using testing::ElementsAre;

std::string repeated(const char* text, int times) {
  return rt::join(std::vector<std::string>(times, text), "");
}

class WebViewTest : public testing::Test {
protected:
  WebViewTest() {
    for (const auto type : {rt::Event::COMPLETE, rt::ErrorEvent::IO_ERROR})
      view->listen(view, type, [this](rt::Event& event) { events.push_back(event.type()); });
    // Lists the new address instead of the event's type. Cancelling the market: addresses keeps
    // the page that is showing, so such a link leaves an address in the list but no "complete"
    // after it.
    view->listen(view, rt::NavigationEvent::LOCATION_CHANGING, [this](rt::NavigationEvent& event) {
      events.push_back(event.location);
      if (event.location.starts_with("market:"))
        event.preventDefault();
    });
    view->attach(app.stage());
  }

  // The answer is in place before the address is loaded. The short wait is for small pages; tests
  // of slower ones call finish() after this.
  void open(const std::string& html) {
    server.answer("/news/page", {.body = html});
    view->loadUrl(server.url("/news/page"));
    app.wait(0.2);
  }

  /// However long the replies and the trials of the page take.
  void finish() {
    // One round is not enough: the step at its end can start the work of the next stage, which
    // only the next round waits for.
    for (int round = 0; round < 3; ++round) {
      rt::awaitRequests(60);
      rt::awaitRehearsals(60);
      rt::awaitOffLoop(60);
      app.step();
    }
  }

  test::LoopbackServer server;
  test::TestApp app;
  rt::Ref<rt::WebView> view = rt::make<rt::WebView>(rt::Rect{100, 50, 400, 300});
  std::vector<std::string> events;
};

TEST_F(WebViewTest, LaysOutAPageWithItsStyleSheetAndPicturesAboveTheStage) {
  server.answer("/look.css",
                {.body = "body { background: #102030; color: white } h1 { text-align: center }"});
  server.answer("/news/a.png", {.body = rt::Picture::compose({40, 30})->encodePng()});
  open(R"(<title>News</title><link rel="stylesheet" href="../look.css"><h1>Tidings</h1>
          <img src="a.png"><img src="gone.png"><img src="app:/library/logo.webp">)");
  // Added after the view was attached, so that finding the view last among the children shows that
  // it stays above later arrivals.
  app.stage().add<rt::Sprite>();

  EXPECT_THAT(events, ElementsAre("complete"));
  EXPECT_EQ(view->title(), "News");
  EXPECT_EQ(app.stage().children().back(), view);
  // The heading is centred in the view, which begins at x 100 and is 400 wide: 100 + 400 / 2 =
  // 300.
  EXPECT_NEAR(app.find({.text = "Tidings"})->stageBounds().center().x, 300, 3);
  // One bitmap for three images: neither the file that the server has no answer for nor the app:
  // address gives one, and the page is complete all the same.
  ASSERT_EQ(app.findAll({.className = "Bitmap"}).size(), 1U);
  EXPECT_EQ(app.find({.className = "Bitmap"})->width(), 40);
  const auto picture = rt::snapshot(app.stage());
  // The view ends at (500, 350). The first point lies just inside that corner and has the style
  // sheet's background, the second just outside it on the bare stage.
  EXPECT_EQ(picture->pixelAt({495, 345}), 0xFF102030);
  EXPECT_EQ(picture->pixelAt({505, 345}), 0xFF000000);
}

TEST_F(WebViewTest, APagesPicturesTakeTheirShareOfTheBudgetForOutsidePicturesWhileItLasts) {
  // Each picture takes 40 x 30 = 1,200 of the budget, so the first fits and the second, which
  // would make 2,400, is left out without failing the page.
  const test::SmallPictureBudget budget(2'000);
  for (const char* name : {"/news/a.png", "/news/b.png"})
    server.answer(name, {.body = rt::Picture::compose({40, 30})->encodePng()});
  open(R"(<img src="a.png"><img src="b.png">)");
  finish();
  EXPECT_THAT(events, ElementsAre("complete"));
  EXPECT_EQ(app.findAll({.className = "Bitmap"}).size(), 1U);
  EXPECT_EQ(rt::PictureBudget::program().used(), 1'200);
  // A page without pictures takes the place of the first, which must give its 1,200 back.
  server.answer("/news/calm", {.body = "<p>Calm seas</p>"});
  view->loadUrl(server.url("/news/calm"));
  finish();
  EXPECT_THAT(events, ElementsAre("complete", "complete"));
  EXPECT_EQ(rt::PictureBudget::program().used(), 0);
}

TEST_F(WebViewTest, ScrollsByDraggingAndReportsTappedLinks) {
  server.answer("/news/next", {.body = "Second"});
  // The tall block puts the second link below the bottom of the view, which is 300 high. Dragging
  // from y 340 to y 60 scrolls by up to 280 and brings the link within reach of a tap.
  open(
      R"(<a href="market://x?id=1">Store</a><div style="height: 400px"></div><a href="next"><b>Onward</b></a>)");
  app.tapOn({.text = "Store"});
  app.press({300, 340});
  app.move({300, 60});
  app.release({300, 60});
  app.tapOn({.text = "Onward"});
  app.wait(0.2);
  // The drag itself adds nothing to the list. The store link is reported and cancelled, and the
  // relative link is resolved against the page's own address before it loads.
  EXPECT_THAT(events, ElementsAre("complete", "market://x?id=1", server.url("/news/next"), "complete"));
  EXPECT_TRUE(app.shows({.text = "Second"}));
}

TEST_F(WebViewTest, ScrollsWithTheWheelWhileThePointerIsOverItAndStopsAtTheEnds) {
  open(R"(<body style="margin: 0"><div style="height: 1000px">Tidings</div>)");
  // The pointer is moved first, because the wheel acts on what lies under it.
  const auto scrollAfter = [&](rt::Point at, double notches) {
    app.move(at);
    app.run([&] { app.stage().pointer().turnWheel(notches); });
    return view->scrollRect()->y;
  };
  // Two notches scroll by 96, so one is worth 48. At x 700 the pointer is to the right of the
  // view, which ends at 500, and nothing moves. A hundred notches stop at 1000 - 300 = 700, where
  // the page's end meets the view's, and as many back stop at 0.
  EXPECT_EQ(scrollAfter({300, 200}, -2), 96);
  EXPECT_EQ(scrollAfter({700, 200}, -2), 96);
  EXPECT_EQ(scrollAfter({300, 200}, -100), 700);
  EXPECT_EQ(scrollAfter({300, 200}, 100), 0);
}

TEST_F(WebViewTest, AHostilePageGivesTheErrorEvent) {
  server.answer("/big", {.body = std::string(20 << 20, 'x')});
  server.answer("/look.css", {.body = "/*" + std::string(40'000, 'x') + "*/"});
  const auto rules = [](int count) { return "<style>" + repeated(".c { color: red }", count) + "</style>"; };
  // Every word on a line of its own, so that no blank between them is drawn: 64 KB of text, and more.
  const auto text = [](int extra) {
    const std::string word(32, 'w');
    // 2,047 words with a blank after each and a last one without make 2,048 x 32 = 65,536 letters.
    // What is extra lengthens the last word, so it adds no further blank or line.
    return repeated((word + " ").c_str(), 2047) + word + std::string(extra, 'w');
  };
  // The marks around the filling and the final letter take 8 bytes, so the whole document has
  // exactly the given size.
  const auto comment = [](std::size_t size) { return "<!--" + std::string(size - 8, 'x') + "-->a"; };
  // Resources of 32 MB in all, and one byte more.
  server.answer("/half", {.body = std::string(16 << 20, 'x')});
  server.answer("/more", {.body = std::string((16 << 20) + 1, 'x')});
  const std::string bytesAt = R"(<img src="/half?1"><img src="/half?2">)";
  const std::string bytesPast = R"(<img src="/half?1"><img src="/more">)";
  // The comment marks take 4 bytes, so this sheet has exactly 32 KB, or 32,768 bytes, and the next
  // has 32,769.
  server.answer("/at.css", {.body = "/*" + std::string((32 << 10) - 4, 'x') + "*/"});
  server.answer("/past.css", {.body = "/*" + std::string((32 << 10) - 3, 'x') + "*/"});
  // Counts only the errors that carry the id of a refusal. The event's type alone does not tell a
  // refused page from one that could not be loaded.
  int refused = 0;
  view->listen(view, rt::ErrorEvent::IO_ERROR,
               [&](const rt::ErrorEvent& event) { refused += event.id == rt::WebView::REFUSED; });
  // The first entries go far past a bound, some past several at once; those after the comment in
  // the list go just past one. The queries give the images addresses of their own, though the
  // server answers them alike.
  for (const std::string& html :
       {std::string(R"(<img src="/big?1"><img src="/big?2">)"),
        repeated(R"(<div style="overflow: hidden">a)", 150), repeated("<b>", 300'000),
        repeated("<table><td>a b", 200), repeated("a ", 2'000'000),
        repeated(R"(<table><tr><td colspan="100000000">a</td></tr></table>)", 500), repeated("word ", 14'000),
        repeated("word ", 3'100), repeated("<div></div>", 1'100),
        repeated(R"(<p style="color: red; margin: 1px 2px 3px 4px; padding: 1px 2px 3px 4px; border: 0">a)",
                 500),
        R"(<link rel="stylesheet" href="/look.css">)" + repeated("<p>a", 10),
        "<!--" + std::string(300'000, 'x') + "-->a", rules(200) + repeated("<p>a", 800),
        // One past each bound: the document, its elements (with the three that every page has), clips,
        // objects, text, style and style rules times elements.
        comment(256 << 10 | 1), repeated("<div></div>", 998),
        repeated(R"(<div style="overflow: hidden">a)", 101), "<p>a" + repeated(" a", 3000), text(1),
        std::string(R"(<link rel="stylesheet" href="/past.css"><p>a)"), rules(301) + repeated("<p>a", 496),
        bytesPast}) {
    open(html);
    finish();
    // Taking the list out leaves it empty for the next page. Exactly one event may have come, so a
    // refused page must not report that it is complete as well.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("ioError")) << html.substr(0, 20);
    EXPECT_EQ(std::exchange(refused, 0), 1) << html.substr(0, 20);
  }

  // The pages that must pass. 997 blocks and the three elements of every page make 1,000. For the
  // rules, 496 paragraphs, the style element and the same three make 500 elements, and 300 x 500 =
  // 150,000; the refused page with 301 rules comes to 150,500.
  for (const std::string& html :
       {repeated("word ", 2'900), repeated("<div>a</div>", 900), rules(100) + repeated("<p>a", 800),
        // Each bound itself.
        comment(256 << 10), repeated("<div></div>", 997), repeated(R"(<div style="overflow: hidden">a)", 100),
        "<p>a" + repeated(" a", 2999), text(0), std::string(R"(<link rel="stylesheet" href="/at.css"><p>a)"),
        rules(300) + repeated("<p>a", 496), bytesAt}) {
    open(html);
    finish();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("complete")) << "a page within the bounds is laid out";
  }

  // Past a hundred resources, a page goes without the rest.
  server.answer("/dot", {.body = rt::Picture::compose({1, 1})->encodePng()});
  // Each dot has a query of its own and so is a resource of its own, while the server counts them
  // all under one path.
  std::string dots;
  for (int dot = 0; dot < 101; ++dot)
    dots += R"(<img src="/dot?)" + std::to_string(dot) + R"(">)";
  open(dots);
  finish();
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("complete"));
  EXPECT_EQ(server.requests("/dot").size(), 100U);

  // Nothing listens there, so the load fails with the same type of event but another id, and the
  // count of refusals stays at 0.
  view->loadUrl("http://127.0.0.1:1/nowhere");
  finish();
  EXPECT_THAT(events, ElementsAre("ioError"));
  EXPECT_EQ(refused, 0) << "a page that cannot be had is not refused";
}

TEST_F(WebViewTest, APageIsLaidOutAndItsPicturesDecodedWhileFramesGoOn) {
  server.answer("/news/sea.png", {.body = rt::Picture::compose({40, 30})->encodePng()});
  // Waits for one kind of background work and then runs a single frame, so that the checks between
  // the calls see what each frame did by itself.
  const auto frameAfter = [&](void (*await)(double)) {
    await(60);
    app.step();
  };
  app.allowRequests(0);
  for (const std::string& html :
       {std::string("Tidings"), std::string(R"(<body style="background: url(sea.png) repeat-x">Tidings)")}) {
    const bool pictured = rt::contains(html, "sea.png");
    view->loadUrl(server.url("/news/page"));
    server.answer("/news/page", {.body = html});
    frameAfter(rt::awaitRequests);
    frameAfter(rt::awaitRehearsals);
    EXPECT_TRUE(events.empty()) << "the frame that hears the trial does not lay the page out";
    frameAfter(rt::awaitOffLoop);
    if (pictured) {
      // The page with a picture goes round again: the picture arrives, is decoded off the loop,
      // and the page is then tried in a new child process.
      frameAfter(rt::awaitRequests);
      EXPECT_TRUE(test::childProcesses().empty()) << "the frame that receives the picture does not decode it";
      frameAfter(rt::awaitOffLoop);
      EXPECT_EQ(test::childProcesses().size(), 1U) << "the page is tried again with its picture";
      finish();
    }
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("complete")) << html;
    EXPECT_TRUE(app.shows({.text = "Tidings"}));
    // The background repeats across the view's width of 400, and 400 / 40 gives 10 tiles.
    EXPECT_EQ(app.findAll({.className = "Bitmap"}).size(), pictured ? 10U : 0U);
  }

  // Ended while it is being laid out, the page never shows.
  view->loadUrl(server.url("/news/page"));
  frameAfter(rt::awaitRequests);
  frameAfter(rt::awaitRehearsals);
  // The trial has been heard by now and the layout is under way off the loop. finish() gives that
  // work time to come back, and it must find no view to report to.
  view->destroy();
  finish();
  EXPECT_TRUE(events.empty());
}

TEST_F(WebViewTest, APageGoesWithoutAPictureThatWouldTakeItPastItsPixels) {
  server.answer("/news/deep.png", {.body = test::largePicture(6900)});
  server.answer("/news/sea.png", {.body = rt::Picture::compose({40, 30})->encodePng()});
  open(R"(<img src="deep.png"><img src="sea.png">)");
  finish();
  EXPECT_THAT(events, ElementsAre("complete"));
  // The deep picture is dropped by itself: the page is complete, and the one bitmap left is the 40
  // wide one that came after it.
  ASSERT_EQ(app.findAll({.className = "Bitmap"}).size(), 1U);
  EXPECT_EQ(app.find({.className = "Bitmap"})->width(), 40);
}

TEST_F(WebViewTest, APageThatCannotBeTriedIsNotTakenForARefusedOne) {
  // Linux numbers its errors up to this.
  constexpr int LAST_ERRNO = 4095;
  // The id of an error event can be a plain errno, as at the end of this test, so the id of a
  // refusal has to lie outside that range to be told apart.
  EXPECT_FALSE(rt::WebView::REFUSED >= 1 && rt::WebView::REFUSED <= LAST_ERRNO) << "no errno is a refusal";
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "UBSan checks an object through a pipe of its own, which it cannot make here.";
#endif
  int id = 0;
  view->listen(view, rt::ErrorEvent::IO_ERROR, [&](const rt::ErrorEvent& event) { id = event.id; });
  server.answer("/news/page", {.body = "Tidings"});
  view->loadUrl(server.url("/news/page"));
  // The reply has to be in before the descriptors run out. The frame inside the block then fails
  // at starting the trial and not at the request, and the limit ends with the block.
  rt::awaitRequests(60);
  {
    // No descriptor is left for the pipe that the trial's copy answers through.
    const test::DescriptorLimit limit(0);
    app.step();
  }
  EXPECT_THAT(events, ElementsAre("ioError"));
  // The errno of the failed start is handed on as the event's id.
  EXPECT_EQ(id, EMFILE);
}

TEST_F(WebViewTest, APageIsTriedWhileFramesGoOnAndItsTrialEndsWithTheLoadOrTheView) {
  // Long enough in the trial to be caught at it, and then refused.
  server.answer("/news/page", {.body = repeated("word ", 50'000)});
  // Takes the request up to the frame that starts the trial, and stops the copy that tries the page.
  const auto startTrial = [&] {
    view->loadUrl(server.url("/news/page"));
    rt::awaitRequests(60);
    app.step();
    const auto trials = test::childProcesses();
    EXPECT_EQ(trials.size(), 1U) << "the frame that starts the trial has ended";
    // A stopped child cannot finish, so the trial lasts for as long as the test needs it, however
    // fast the machine is. The caller gets the ids to let it go on again.
    for (const pid_t trial : trials)
      kill(trial, SIGSTOP);
    return trials;
  };
  app.allowRequests(0);
  const auto trials = startTrial();
  app.wait(1);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(test::childProcesses(), trials) << "frames go on while the page is tried";
  // The trial must run again before the wait below, which otherwise has nothing to wait for but
  // its time limit.
  for (const pid_t trial : trials)
    kill(trial, SIGCONT);
  rt::awaitRehearsals(60);
  app.step();
  EXPECT_THAT(events, ElementsAre("ioError"));
  EXPECT_TRUE(test::childProcesses().empty());

  // Neither of these trials is let go on, so they cannot end by themselves. When one is gone, the
  // view has ended it.
  startTrial();
  startTrial();
  EXPECT_EQ(test::childProcesses().size(), 1U) << "a new address ends the trial of the old";
  view->destroy();
  EXPECT_TRUE(test::childProcesses().empty()) << "and so does the end of the view";
  app.wait(1);
  // Still the one error of the first load: the two trials that were cut short report nothing.
  EXPECT_THAT(events, ElementsAre("ioError"));
}

} // namespace
