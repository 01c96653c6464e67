/*
 * Opens the popup with other games and drives its carousel by taps and drags. The tests serve a
 * catalogue, open the popup and move a strip of tiles two rows high, of which two columns are in
 * view. Tiles out of view have play buttons too, so tapping those inside the viewport and reading
 * the store pages asked for shows which games are really there. Comparing app.stats() before and
 * after shows that a closed popup leaves nothing running.
 */
#include "game/flow/time_manager.hpp"
#include "game/promotion/advertisement_screen.hpp"
#include "game/promotion/promotion_fixture.hpp"

namespace {

using game::AdvertisementScreen;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const test::Query POPUP{.className = "AdvertisementScreen"};
const test::Query TILE{.className = "AdKorvoSlot"};
const test::Query BUTTON{.className = "AdKorvoNativeButton"};

/// A place in the viewport between the rows of tiles, and how wide a column is to the pointer.
constexpr rt::Point GRIP{512, 290};
constexpr double COLUMN = 435;

class Carousel : public test::PromotionOnline {
protected:
  // The first popup would make the clock, which would then count among what it left behind.
  Carousel() { game::TimeManager::getInstance(); }

  void open(bool clickThis = false) {
    app.run([&] { app.show<AdvertisementScreen>(false, false, clickThis); });
    settle();
  }

  void openWith(int games) {
    rt::List ads;
    for (int number = 1; number <= games; ++number)
      ads.push_back(entry(number));
    serve(ads);
    open();
  }

  void settle() {
    // Many short waits give a reply, and the requests that follow from it, frames of their own to
    // be handled in.
    for (int frame = 0; frame < 20; ++frame)
      app.wait(0.02);
  }

  // The layer's parent is what scrolls; its x is 0 at the first column and falls by COLUMN for
  // each one passed.
  rt::Ref<rt::Sprite> strip() { return rt::ref(app.find({.className = "AdKorvoSlotsLayer"})->parent()); }

  rt::Ref<rt::DisplayObject> arrow(const std::string& side) {
    return app.find({.art = server.url("/AdKorvo/Resources/arrow_" + side + ".png")});
  }

  /// One movement of the pointer, centred on the viewport.
  void drag(double distance) {
    // Press and release lie half the distance either side of GRIP: -100 goes from 562 to 462. The
    // single move shifts the strip by the whole distance at once.
    app.press({GRIP.x - distance / 2, GRIP.y});
    app.move({GRIP.x + distance / 2, GRIP.y});
    app.release({GRIP.x + distance / 2, GRIP.y});
  }

  rt::Ref<rt::DisplayObject> playButton(int game) {
    // Searches just the tile that holds the title, so the game must be on a tile when this is
    // called.
    return app.find(BUTTON, app.find({.text = "Game " + std::to_string(game)})->parent());
  }

  /// Taps every play button that is in view, and answers the store pages that were asked for.
  std::vector<std::string> storePagesInView() {
    app.hostCalls.clear();
    const rt::Rect viewport = strip()->parent()->stageBounds();
    for (const auto& button : app.findAll(BUTTON, strip().get()))
      if (viewport.contains(button->stageBounds().center()))
        app.tap(*button);
    std::vector<std::string> pages;
    for (const rt::List& arguments : app.asked("openAppPurchasePage"))
      pages.push_back(rt::argument(arguments, 0).toText());
    std::ranges::sort(pages);
    return pages;
  }
};

TEST(AdvertisementScreen, OpensFromTheModeChoiceWithThePackagedGamesGreyAndClosesAgain) {
  test::GameApp app;
  app.start();
  app.wait(6.5);
  app.tapOn({.text = "PLAY"});
  app.tapOn({.name = "more_btn"});
  app.wait(0.3);
  EXPECT_EQ(app.findAll(TILE).size(), 5);
  EXPECT_TRUE(app.shows({.text = "HIDDEN OBJECT"}));

  const auto play = app.find(BUTTON, app.findAll(TILE).front().get());
  EXPECT_EQ(play->filters().size(), 1);
  app.tap(*play);
  EXPECT_THAT(app.asked("openAppPurchasePage"), IsEmpty());

  // Five games fill three columns and two are in view, so one step reaches the end and the arrow
  // goes.
  app.tapOn({.art = "adKorvo/Resources/arrow_right.png"});
  app.wait(0.3);
  EXPECT_FALSE(app.shows({.art = "adKorvo/Resources/arrow_right.png"}));

  app.tapOn({.text = "CLOSE"});
  EXPECT_FALSE(app.shows(POPUP));
  EXPECT_TRUE(app.shows({.className = "GameModeScreen"}));
}

TEST_F(Carousel, PlayLeadsToTheStoreOrTheBrowserWhileOnline) {
  serve({entry(1, "active", 1), entry(2), entry(3, "gameUrl", "https://games.example/three")});
  open();
  EXPECT_THAT(storePagesInView(), ElementsAre("pkg.2"));
  EXPECT_THAT(app.takeOutbox().links, ElementsAre("https://games.example/three"));

  setOnline(false);
  // The popup stays open while the connection goes; its buttons turn grey and stop answering on
  // the spot.
  EXPECT_EQ(playButton(2)->filters().size(), 1);
  EXPECT_THAT(storePagesInView(), IsEmpty());
  EXPECT_THAT(app.outbox().links, IsEmpty());

  setOnline(true);
  EXPECT_THAT(playButton(2)->filters(), IsEmpty());
  EXPECT_THAT(storePagesInView(), ElementsAre("pkg.2"));

  app.press(playButton(2)->stageBounds().center());
  app.wait(0.1);
  EXPECT_EQ(playButton(2)->scaleX(), 0.95);
  app.move(GRIP);
  app.wait(0.1);
  EXPECT_EQ(playButton(2)->scaleX(), 1);
}

TEST_F(Carousel, FourGamesNeitherScrollNorShowArrows) {
  openWith(4);
  drag(-100);
  EXPECT_EQ(strip()->x(), 0);
  EXPECT_FALSE(arrow("left") || arrow("right"));
}

TEST_F(Carousel, NoGamesLeaveItEmpty) {
  openWith(0);
  drag(-100);
  EXPECT_TRUE(app.shows({.className = "AdKorvoSlotsContainerX4"}));
  EXPECT_FALSE(app.shows(TILE) || app.shows(BUTTON));
}

TEST_F(Carousel, ADragFollowsThePointerAndTheArrowsGoToTheNextWholeColumn) {
  openWith(7);
  EXPECT_FALSE(arrow("left"));
  drag(-100);
  // The pointer is already released, so this move must not shift the strip.
  app.move({300, GRIP.y});
  EXPECT_EQ(strip()->x(), -100);

  app.tap(*arrow("right"));
  app.wait(0.1);
  // A second tap while the strip still glides must not add another column.
  app.tap(*arrow("right"));
  app.wait(0.13);
  EXPECT_EQ(strip()->x(), -COLUMN);

  drag(-500);
  // Seven games make four columns, so the strip ends two columns along: -435 - 500 stops at -870.
  EXPECT_EQ(strip()->x(), -2 * COLUMN);
  EXPECT_FALSE(arrow("right"));

  // Leaves the strip at -840, between two columns; the left arrow then goes to -435, the next
  // whole one.
  drag(30);
  for (const double expected : {-COLUMN, 0.0}) {
    app.tap(*arrow("left"));
    app.wait(0.25);
    EXPECT_EQ(strip()->x(), expected);
  }
  EXPECT_FALSE(arrow("left"));
}

TEST_F(Carousel, FourColumnsStayInStepWithThirteenGames) {
  openWith(13);
  drag(-430);
  // This one movement passes two whole columns.
  drag(-450);
  // -430, -450 and 10 add up to -870, exactly two columns, which puts games 1 to 4 out of view.
  drag(10);
  settle();
  EXPECT_THAT(storePagesInView(), ElementsAre("pkg.5", "pkg.6", "pkg.7", "pkg.8"));

  // Thirteen games fill seven columns, so these drags stop five columns along, where the last
  // column holds a single game.
  for (int column = 0; column < 3; ++column)
    drag(-500);
  settle();
  EXPECT_THAT(storePagesInView(), ElementsAre("pkg.11", "pkg.12", "pkg.13"));
  EXPECT_EQ(app.findAll(TILE).size(), 8);

  for (int column = 0; column < 5; ++column) {
    app.tap(*arrow("left"));
    settle();
  }
  EXPECT_THAT(storePagesInView(), ElementsAre("pkg.1", "pkg.2", "pkg.3", "pkg.4"));
  // Game 1 went out of view and came back, yet its picture was fetched once.
  EXPECT_EQ(server.requests("/AdKorvo/WistrelGoogle/1.png").size(), 1);
}

TEST_F(Carousel, APictureThatArrivesLateDoesNotLandOnTheTilesNextGame) {
  openWith(9);
  // The first drag gives a tile to game 9 and sends for its picture; the second takes the tile
  // back with no wait for the reply in between.
  drag(-COLUMN);
  drag(COLUMN);
  settle();
  EXPECT_EQ(server.requests("/AdKorvo/WistrelGoogle/9.png").size(), 1);
  EXPECT_EQ(app.findAll({.text = "Game "}).size(), 8);
  EXPECT_THAT(storePagesInView(), ElementsAre("pkg.1", "pkg.2", "pkg.3", "pkg.4"));
}

TEST_F(Carousel, ABadPictureEmptiesOnlyItsTileAndNoNameLeavesItsFolder) {
  server.answer("/AdKorvo/WistrelGoogle/text.png", {"not a picture"});
  server.answer("/AdKorvo/WistrelGoogle/a b?.png", {packaged("Wistrel/sandglass.png")});
  // The name with a space and a question mark must reach the server intact and load. The other
  // three fail with one error each: data that is no picture, a path that climbs out of its folder,
  // and two dots as the name of a button picture.
  serve({entry(1, "gameGraphicName", "a b?.png"), entry(2, "gameGraphicName", "text.png"),
         entry(3, "gameGraphicName", "../Resources/play_now_button.png"),
         entry(4, "playButtonGraphicName", "..")});
  open();
  EXPECT_THAT(storePagesInView(), ElementsAre("pkg.1"));
  const auto errors = app.takeOutbox().errors;
  EXPECT_EQ(errors.size(), 3);
  EXPECT_THAT(errors, testing::Each(HasSubstr("Can't load assets !")));
}

TEST_F(Carousel, StaysAwayForAPlatformThatIsOffAndWhenThePopupClosesFirst) {
  const drive::Stats before = app.stats();
  serve({entry(1)}, 1);
  app.run([&] { app.show<AdvertisementScreen>(false, false, false); });
  // Closes the popup with no wait for the catalogue, so a reply that comes later must not build
  // anything.
  app.tapOn({.text = "CLOSE"});
  settle();
  EXPECT_EQ(app.stats(), before);

  open();
  EXPECT_TRUE(app.shows({.text = "See our other games!"}));
  EXPECT_FALSE(app.shows({.className = "AdKorvoSlotsContainerX4"}));
}

TEST_F(Carousel, OnlyATapOutsideItClosesAPopupThatGoesAtATap) {
  const drive::Stats before = app.stats();
  serve({entry(1)});
  open(true);
  app.tap(*playButton(1));
  app.tap(GRIP);
  EXPECT_TRUE(app.shows(POPUP));
  app.tap(rt::Point{50, 50});
  // The comparison needs one more step after the closing tap, unlike the taps on the button and
  // GRIP, which leave the popup open.
  app.step();
  EXPECT_EQ(app.stats(), before);
}

TEST_F(Carousel, ThePopupCanLeadBackToTheMenu) {
  serve({});
  app.run([&] { app.show<AdvertisementScreen>(true, false, false); });
  app.tapOn({.text = "CLOSE"});
  EXPECT_TRUE(app.shows({.text = "PLAY"}));
}

} // namespace
