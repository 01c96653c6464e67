/*
 * Runs the advert box against a selector server that sends a feed, refuses, sends nonsense or
 * holds back its pictures, and against the feed in the package that takes over. `WithAdverts`
 * prepares both sources with different picture names, so the name of the picture on the screen
 * tells which source was used. Boxes are opened by a game's commands or by the places in a
 * picker's movie. Other tests cover the box's position, size and clipping, and the limits on
 * adverts, descriptors and pixels.
 */
#include "runtime/display/picture.hpp"
#include "runtime/loading/picture_budget.hpp"
#include "shell/ads/ads_app.hpp"
#include "support/archive.hpp"
#include "support/descriptor_limit.hpp"
#include "support/large_pictures.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace shell {
namespace {

using test::Settings;
using test::Texts;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* SELECTOR = "/selector/ads/";

/// A build whose advert selector offers three adverts, and whose package holds a feed of its own.
class WithAdverts final : public test::AdsApp {
public:
  explicit WithAdverts(Settings settings = {}, rt::Size pictureSize = {300, 250})
      : AdsApp(std::move(settings)) {
    // The adverts share the same image data, so they differ only in file name, id and link.
    const std::string picture = rt::Picture::compose(pictureSize)->encodePng();
    std::string feed;
    for (const auto* id : {"1", "2", "3"}) {
      answer(fmt::format("/{}.png", id), {picture});
      feed += fmt::format(
          R"(<advert id="{0}" imageUrl="{1}{0}.png" link="https://shop.example/{0}"/><other/>)", id, url());
    }
    // The byte order mark, the root's arbitrary name and the `<other/>` elements between the
    // adverts must not disturb the reading of the feed.
    answer(SELECTOR, {"\xEF\xBB\xBF<any>" + feed + "</any>"});
    // Clears the packaged adverts first, so that "local.png" is the only one the package can
    // supply.
    removeFile("ads");
    replaceFile("ads/local.png", picture);
    for (const auto* platform : {"googleplay", "ark"})
      replaceFile(fmt::format("ads/adverts-{}.xml", platform),
                  R"(<adverts><advert id="1" imageUrl="ads/local.png" link="a://b"/></adverts>)");
  }

  void showBox() {
    command("qvShowAd", {100, 50});
    // Gives the feed and the picture time to arrive.
    wait(0.5);
  }

  /// The file name of the advert on the screen, or nothing.
  std::string shown() const {
    // Empty also while an advert is there but its picture is not.
    const auto advert = find({.className = "Advert"});
    return advert ? pictureOf(*advert) : "";
  }

  /// Of each advert on the screen, sorted.
  Texts allShown() const {
    Texts shown;
    for (const auto& advert : findAll({.className = "Advert"}))
      shown.push_back(pictureOf(*advert));
    // Boxes may fill in any order, so the names are sorted to be comparable.
    std::ranges::sort(shown);
    return shown;
  }

  std::string pictureOf(const rt::DisplayObject& advert) const {
    const auto picture = find({.className = "Bitmap"}, &advert);
    // Keeps the last part of the path, so "ads/local.png" becomes "local.png".
    return picture ? rt::split(picture->art(), "/").back() : "";
  }

  /// The data of each statistic of that number.
  Texts statistics(const std::string& number) {
    // Lets requests that are still under way reach the server.
    wait(0.1);
    Texts found;
    for (auto request : requests("/api/logStat"))
      if (request.fields["stat"] == number)
        found.push_back(request.fields["data"]);
    return found;
  }
};

TEST(AdvertBox, StepsRoundTheSelectorsFeedAndFollowsATap) {
  WithAdverts app;
  app.launch();
  app.showBox();
  EXPECT_EQ(app.requests(SELECTOR).at(0).target, "/selector/ads/?d=googleplay&g=brinmoor");
  EXPECT_TRUE(app.stage().children().at(1)->asSprite()->contains(app.find({.className = "Advert"})));
  Texts shown;
  // The command also runs after the last look. The box thus goes 1, 2, 3, 1 and ends on 2, which
  // is why the tap below opens the link of advert 2.
  for (int step = 0; step < 4; ++step) {
    shown.push_back(app.shown());
    app.command("qvShowNextAd");
  }
  EXPECT_THAT(shown, ElementsAre("1.png", "2.png", "3.png", "1.png"));

  app.tap({110, 60});
  EXPECT_THAT(app.outbox().links, ElementsAre("https://shop.example/2"));
  EXPECT_THAT(app.statistics("5"), ElementsAre("2"));
  EXPECT_THAT(app.statistics("9"), SizeIs(1));

  // Showing the box again must replace the advert, not add a second one.
  app.showBox();
  EXPECT_THAT(app.findAll({.className = "Advert"}), SizeIs(1));
  app.command("qvRemoveAd");
  EXPECT_EQ(app.shown(), "");
}

/// Adverts whose pictures the server holds back.
std::string feedOfStalledAdverts(const WithAdverts& app, int count) {
  std::string feed;
  for (int id = 0; id < count; ++id)
    feed += fmt::format(R"(<advert id="{}" imageUrl="{}" link="https://shop.example/"/>)", id,
                        app.url("/late.png"));
  return "<adverts>" + feed + "</adverts>";
}

// 201 adverts are one too many, while the next test has 200 accepted. The feed is refused as a
// whole: none of its pictures may be requested.
TEST(AdvertBox, AFeedLongerThanTheSelectorSendsIsRefusedForThePackagedOne) {
  WithAdverts app;
  app.stall("/late.png");
  app.answer(SELECTOR, {feedOfStalledAdverts(app, 201)});
  app.launch();
  app.showBox();
  EXPECT_EQ(app.shown(), "local.png");
  EXPECT_THAT(app.requests("/late.png"), IsEmpty());
  EXPECT_TRUE(app.logged("The advert feed has more adverts than it may."));
}

TEST(AdvertBox, PicturesThatNeverComeLeaveThePickerTheDescriptorsToStartItsGame) {
  WithAdverts app(Settings{{"mod", "multi"}});
  app.stall("/late.png");
  app.answer(SELECTOR, {feedOfStalledAdverts(app, 200)});
  app.replaceFile("combopicker.movie", test::zipOf({{"movie.xml", R"(<movie width="1024" height="600">
    <group name="content_ad300x250_shelf" x="500" y="20" width="300" height="250"/>
    <group name="btn_loadgame_game" y="400"><rect width="90" height="40"/></group></movie>)"}}));
  // With 48 descriptors for the process, a connection for each of the 200 stalled pictures would
  // leave none for starting the game. The final check allows six requests at most.
  const test::DescriptorLimit limit(48);
  app.start();
  ASSERT_TRUE(app.waitUntil([&app] { return !app.requests("/late.png").empty(); }));
  app.tap({10, 410});
  EXPECT_TRUE(app.waitForGame());
  EXPECT_LE(app.requests("/late.png").size(), 6U);
}

TEST(AdvertBox, FallsBackOnThePackagedFeed) {
  // An error status, a feed without adverts and XML that breaks off must all lead to the packaged
  // advert.
  for (const test::LoopbackServer::Reply& reply :
       {test::LoopbackServer::Reply{"", 500}, {"<adverts/>"}, {"<adverts><advert"}}) {
    WithAdverts app;
    app.answer(SELECTOR, reply);
    app.launch();
    app.showBox();
    EXPECT_EQ(app.shown(), "local.png") << reply.body;

    // With the packaged feed empty as well there is nothing to show, and asking for the next
    // advert must be harmless. The selector is asked once for each showing and not again by that
    // command, hence two requests.
    app.replaceFile("ads/adverts-googleplay.xml", "<adverts/>");
    app.showBox();
    app.command("qvShowNextAd");
    EXPECT_EQ(app.shown(), "");
    EXPECT_THAT(app.requests(SELECTOR), SizeIs(2));
  }
}

TEST(AdvertBox, TheBoxesShareOneBudgetForTheirPicturesAndThoseThatFindNoRoomShowThePackagedFeed) {
  // Each feed of three 200 x 150 pictures takes 90,000 pixels, so only two feeds fit.
  const test::SmallPictureBudget budget(200'000);
  WithAdverts app(Settings{{"mod", "multi"}}, {200, 150});
  // Packaged pictures are not charged, so they stand in whatever the outside ones took.
  app.replaceFile("ads/local.png", test::largePicture(500));
  app.replaceFile("combopicker.movie", test::zipOf({{"movie.xml", R"(<movie width="1024" height="600">
    <group name="page_1">
      <group name="content_ad300x250_a" width="300" height="250"/>
      <group name="content_ad300x250_b" x="340" width="300" height="250"/>
      <group name="content_ad300x250_c" x="680" width="300" height="250"/>
      <group name="btn_showpage_2" y="400"><rect width="90" height="40"/></group></group>
    <group name="page_2" visible="false">
      <group name="btn_showpage_1" y="400"><rect width="90" height="40"/></group></group></movie>)"}}));
  app.start();
  // The second round shows that the budget is really given back: if leaving the page kept any of
  // it, fewer boxes could load the selector's pictures again.
  for (int showing = 0; showing < 2; ++showing) {
    // Which box goes without is left open, as only the sorted names are compared.
    EXPECT_TRUE(app.waitUntil([&app] {
      return app.allShown() == Texts{"1.png", "1.png", "local.png"};
    })) << testing::PrintToString(app.allShown());
    EXPECT_EQ(rt::PictureBudget::program().used(), 180'000);
    app.tapOn({.name = "btn_showpage_2"});
    app.wait(0.1);
    EXPECT_THAT(app.allShown(), IsEmpty());
    EXPECT_EQ(rt::PictureBudget::program().used(), 0);
    app.tapOn({.name = "btn_showpage_1"});
  }
  EXPECT_TRUE(app.logged("pictures from outside would take more than 0.2 megapixels"));
}

TEST(AdvertBox, NeverAsksTheSelectorWhereTheStoreAllowsNoLinks) {
  // The setting overrides the fixture's usual store. The selector would still answer, so the empty
  // list of requests shows that it was not asked.
  WithAdverts app(Settings{{"ctx", "ark"}});
  app.launch();
  app.showBox();
  EXPECT_EQ(app.shown(), "local.png");
  EXPECT_THAT(app.requests(SELECTOR), IsEmpty());
}

TEST(AdvertBox, ShowsThePackagedAdvertOfAStoreAtItsSize) {
  for (const auto* store : {"appworld", "nook"}) {
    // Uses the plain app, so the adverts are those of the package itself.
    test::AdsApp app(Settings{{"ctx", store}});
    app.launch();
    app.command("qvShowAd", {100, 50});
    app.wait(0.5);
    ASSERT_TRUE(app.shows({.className = "Advert"})) << store;
    EXPECT_EQ(app.find({.className = "Advert"})->stageBounds(), (rt::Rect{100, 50, 300, 250})) << store;
  }
}

TEST(AdvertBox, CutsOffThePictureAtTheBoxAsTheSettingSizesIt) {
  for (const double factor : {1.0, 2.0}) {
    test::AdsApp app(Settings{{"ctx", "appworld"}, {"ads", rt::formatNumber(factor)}});
    app.launch();
    app.command("qvShowAd", {100, 50});
    app.wait(0.5);
    const auto advert = app.find({.className = "Advert"});
    ASSERT_TRUE(advert);
    // Takes the object hit at a point and climbs through its parents, so a hit on anything inside
    // the advert counts as the advert.
    const auto isAdvert = [&](rt::Point point) {
      for (const rt::DisplayObject* each = &app.hit(point); each; each = each->parent())
        if (each == advert.get())
          return true;
      return false;
    };
    // The setting scales the box from its top left corner: factor 1 puts the far corner at (400,
    // 300), factor 2 at (700, 550). The points lie 2 units either side of the edges to stay clear
    // of rounding.
    const rt::Point corner{100 + 300 * factor, 50 + 250 * factor};
    EXPECT_TRUE(isAdvert({corner.x - 2, corner.y - 2})) << factor;
    EXPECT_FALSE(isAdvert({corner.x + 2, corner.y - 2})) << factor;
    EXPECT_FALSE(isAdvert({corner.x - 2, corner.y + 2})) << factor;
  }
}

TEST(AdvertBox, KeepsItsPlaceInALetterboxedGame) {
  WithAdverts app({{"ctx", "desktop"}, {"stg", "noScale"}, {"wid", "1024"}, {"hei", "590"}});
  app.launch();
  app.command("qvShowAd", {100.7, 20.2});
  app.wait(0.5);
  // The window is 10 lower than the game's 600, so the game is centred at (590 - 600) / 2 = -5.
  // The advert moves with it, and fractions are cut off rather than rounded: x 100.7 becomes 100,
  // and y 20.2 - 5 becomes 15.
  ASSERT_EQ(app.loader()->y(), -5);
  EXPECT_EQ(app.find({.className = "Advert"})->stageBounds(), (rt::Rect{100, 15, 300, 250}));
}

TEST(AdvertBox, IgnoresAFeedThatComesAfterItsShutDown) {
  WithAdverts app;
  app.launch();
  app.command("qvShowAd", {0, 0});
  // Removes the box before any time has passed for the feed to arrive. `statistics` then waits,
  // which gives a late feed its chance to show something.
  app.command("qvRemoveAd");
  EXPECT_THAT(app.statistics("9"), IsEmpty());
  EXPECT_EQ(app.shown(), "");
}

TEST(AdvertBox, ScalesWithTheStageAndBySetting) {
  WithAdverts app({{"stg", "noScaleForced"}, {"ads", "0.25"}});
  app.launch();
  // Twice the size of a 1024 by 600 stage. The position doubles to (200, 100), while the size also
  // takes the setting: 300 * 2 * 0.25 = 150 and 250 * 2 * 0.25 = 125.
  app.stage().setWindowSize({2048, 1200});
  app.showBox();
  EXPECT_EQ(app.find({.className = "Advert"})->stageBounds(), (rt::Rect{200, 100, 150, 125}));
}

TEST(AdvertBox, HidesWithThePickerAndComesBackAStepFurther) {
  WithAdverts app(Settings{{"mod", "multi"}});
  app.replaceFile("combopicker.movie", test::zipOf({{"movie.xml", R"(<movie width="1024" height="600">
    <group name="content_ad300x250_shelf" x="500" y="20" width="300" height="250"/>
    <group name="btn_loadgame_game" y="400"><rect width="90" height="40"/></group></movie>)"}}));
  app.start();
  ASSERT_TRUE(app.waitUntil([&app] { return app.shown() == "1.png"; }));
  // In a picker the selector is told the last part of the place's name, "shelf" from
  // "content_ad300x250_shelf", where a launched game sends its own.
  EXPECT_EQ(app.requests(SELECTOR).at(0).fields.at("g"), "shelf");
  app.tap({10, 410});
  ASSERT_TRUE(app.waitForGame());
  EXPECT_EQ(app.shown(), "");
  app.command("qvRequestQuitGame");
  app.wait(0.1);
  // The box goes on to the next advert when the picker returns, instead of repeating the first.
  EXPECT_EQ(app.shown(), "2.png");
}

TEST(AdvertBox, FillsEveryPlaceOfAPickersPageAndLeavesWithThePage) {
  WithAdverts app(Settings{{"mod", "multi"}});
  app.replaceFile("combopicker.movie", test::zipOf({{"movie.xml", R"(<movie width="1024" height="600">
    <group name="page_1">
      <group name="content_ad300x250_left" width="300" height="250"/>
      <group name="content_ad300x250_right" x="500" width="300" height="250"/>
      <group name="btn_showpage_2" y="400"><rect width="90" height="40"/></group></group>
    <group name="page_2" visible="false"/></movie>)"}}));
  app.start();
  EXPECT_TRUE(app.waitUntil([&app] { return app.findAll({.className = "Advert"}).size() == 2; }));
  app.tapOn({.name = "btn_showpage_2"});
  // Checked with no wait after the tap, so the adverts must go together with their page.
  EXPECT_THAT(app.findAll({.className = "Advert"}), IsEmpty());
}

TEST(AdvertBox, CutsOffAPictureLargerThanTheBoxSoThatThePickersButtonsStillTakeTheirTaps) {
  // The picture is as large as the whole stage. Unclipped, it would lie over the picker's buttons
  // and turn their taps into followed links.
  WithAdverts app(Settings{{"mod", "multi"}}, {1024, 600});
  app.start();
  ASSERT_TRUE(app.waitUntil([&app] { return app.shown() == "1.png"; }));
  app.tapOn({.text = "Show another"});
  EXPECT_EQ(app.shown(), "2.png");
  EXPECT_THAT(app.outbox().links, IsEmpty());
  // One unit inside the far corner of the 300 by 250 box at (652, 132): what remains visible of
  // the picture still takes taps.
  app.tap({652 + 299, 132 + 249});
  EXPECT_THAT(app.outbox().links, ElementsAre("https://shop.example/2"));
  app.tapOn({.text = "Quit"});
  EXPECT_FALSE(app.isRunning());
}

} // namespace
} // namespace shell
