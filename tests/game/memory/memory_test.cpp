/*
 * Plays a card game in which three picked cards must match the targets on a panel, and checks its
 * timing, deals, scoring and finish. A game deals its cards, shows them all for a while, then
 * takes three picks; unless that ends the game, the cards are shown again before the next three.
 * Tests step through this with waits built from the durations below, so they depend on the pace of
 * the game.
 */
#include "game/hidden_object/panel/panel_ho.hpp"
#include "game/memory/memory_level.hpp"
#include "game/mini_game_fixture.hpp"

namespace game {
namespace {

using namespace testing;
using enum DifficultLevel;

constexpr double DEAL = 0.7;
constexpr double FLIP_ALL = 1.45 + 1.28;
constexpr double FLIP_THREE = 0.65 + 0.64;
constexpr double PREVIEW = FLIP_ALL + 5 + FLIP_ALL;
/// Each step begins on a whole frame.
constexpr double SLACK = 0.15;

class MemoryTest : public MiniGameTest {
protected:
  void start(DifficultLevel difficulty = CASUAL) {
    open<MemoryLevel>(difficulty, 1);
    app.wait(DEAL + PREVIEW + SLACK);
  }

  void pickRight() {
    const auto wanted = test::wantedCards(app);
    // Taps out of panel order, as the order of the three must not matter.
    for (const int i : {2, 0, 1})
      app.tap(*wanted.at(i));
  }

  /// Two of the three are right.
  void pickWrong() {
    // The braced list is built before the loop runs, so the three cards are chosen while none is
    // picked yet.
    for (const auto& card :
         {test::wantedCards(app).at(0), test::unwantedCards(app).at(0), test::wantedCards(app).at(1)})
      app.tap(*card);
  }

  void awaitRight() { app.wait(FLIP_THREE + 1 + PREVIEW + SLACK); }
  // Longer than a right pick by one flip, in which the three cards turn back down instead of
  // leaving the table.
  void awaitWrong() { app.wait(FLIP_THREE + 1 + FLIP_THREE + PREVIEW + SLACK); }

  std::size_t faceUp() const { return app.findAll({.art = "rewers_tlo"}).size(); }

  std::map<std::string, std::pair<double, double>> places() const {
    std::map<std::string, std::pair<double, double>> found;
    for (const auto& card : app.findAll({.className = "MemoryCard"}))
      found[card->name()] = {card->x(), card->y()};
    return found;
  }
};

TEST_F(MemoryTest, EachLevelDealsTheItemsOfItsSceneOntoRowsOfSeven) {
  for (int number = 1; number <= 10; ++number) {
    open<MemoryLevel>(CASUAL, number);
    EXPECT_EQ(scene->className(), "Memory_" + std::to_string(number));
    EXPECT_EQ(app.shows({.art = "oczy"}), number == 6);
    app.wait(DEAL);

    std::vector<std::pair<double, double>> cells, dealt;
    // Cells run right in steps of 145 and down in steps of 97; k = 34 is column 6 of row 4, at
    // 952.5, 438.5. Level 9 has one item fewer and leaves that cell empty.
    for (int k = 0; k < (number == 9 ? 34 : 35); ++k)
      cells.emplace_back(82.5 + 145 * (k % 7), 50.5 + 97 * (k / 7));
    for (const auto& [name, place] : places()) {
      EXPECT_THAT(name, EndsWith("_item_" + std::to_string(number) + "_hud"));
      dealt.push_back(place);
    }
    EXPECT_THAT(dealt, UnorderedElementsAreArray(cells)) << number;
  }
}

TEST_F(MemoryTest, CardsStartWhereTheirItemsLieExceptAsTheTableSays) {
  const std::tuple<int, const char*, rt::Point> cases[] = {{3, "roll_item_3_hud", {158, 450}},
                                                           {4, "moon_item_4_hud", {505, 88}},
                                                           {6, "pocket_watch_item_6_hud", {857, 398}},
                                                           {7, "boot_item_7_hud", {714, 273}}};
  for (const auto& [number, name, place] : cases) {
    open<MemoryLevel>(CASUAL, number);
    // Looked up right after opening, before the deal moves the cards to their cells.
    const auto card = app.find({.name = name, .className = "MemoryCard"});
    ASSERT_TRUE(card) << name;
    EXPECT_EQ(card->matrix(), rt::Matrix::translation(place.x, place.y));
  }
}

TEST_F(MemoryTest, ThePreviewShowsEveryCardForFiveSecondsAndTakesNoPicks) {
  open<MemoryLevel>(CASUAL, 1);
  app.wait(DEAL + 1.4);
  EXPECT_EQ(faceUp(), 0u);
  app.wait(1.5);
  EXPECT_EQ(faceUp(), 35u);
  pickRight();
  // Brings the time since the deal to 9.1 seconds. Faces change after the first 1.45 seconds of a
  // flip, so they go at 2.73 + 5 + 1.45 = 9.18, between this check and the next at 9.3.
  app.wait(6.2);
  EXPECT_EQ(faceUp(), 35u);
  app.wait(0.2);
  EXPECT_EQ(faceUp(), 0u);
  // The preview runs until 10.46, so this pick at 9.3 must be ignored as well.
  pickRight();
  app.wait(10);
  EXPECT_THAT(places(), SizeIs(35));
}

TEST_F(MemoryTest, OnlyTwoWrongPicksInARowDealTheCardsAnew) {
  start();
  const auto first = places();
  pickWrong();
  app.wait(FLIP_THREE + 0.5);
  EXPECT_EQ(faceUp(), 3u);
  app.wait(0.5 + FLIP_THREE + PREVIEW + SLACK);
  // A right pick between two wrong ones breaks the run, so the cards left stay where they were: 35
  // less 3 is 32.
  pickRight();
  awaitRight();
  pickWrong();
  awaitWrong();
  const auto left = places();
  EXPECT_THAT(left, AllOf(SizeIs(32), IsSubsetOf(first)));

  pickWrong();
  app.wait(FLIP_THREE + 1 + FLIP_THREE + 1 + 1);
  // After a second wrong pick in a row the cards gather at one point before they are dealt out.
  EXPECT_THAT(places(), Each(Pair(_, Pair(512, 300))));
  app.wait(0.2 + DEAL + PREVIEW + SLACK);
  const auto dealtAnew = places();
  EXPECT_THAT(dealtAnew, AllOf(SizeIs(32), Ne(left)));

  // The new deal starts the count over, so a single wrong pick moves nothing.
  pickWrong();
  awaitWrong();
  EXPECT_EQ(places(), dealtAnew);
  EXPECT_EQ(test::solveMemory(app), test::Outcome::Finished);
}

TEST_F(MemoryTest, OnlyTheThreeTargetsThatThePanelShowsMakeARightPick) {
  start();
  const auto& panel = dynamic_cast<PanelHo&>(*app.find({.className = "PanelHo"}));
  // The first item past the slots is a target still to come, so its card is wrong for now.
  const std::string waiting = panel.hoItemArr().at(PanelHo::SLOT_COUNT)->art();
  const auto shown = test::wantedCards(app);
  for (const auto& card : {shown.at(0), app.find({.name = waiting, .className = "MemoryCard"}), shown.at(1)})
    app.tap(*card);
  awaitWrong();
  EXPECT_EQ(globals().TEMP_SCORE_POINTS, 0);
  EXPECT_THAT(places(), SizeIs(35));

  pickRight();
  awaitRight();
  EXPECT_EQ(globals().TEMP_SCORE_POINTS, 30);
  EXPECT_THAT(places(), SizeIs(32));
}

TEST_F(MemoryTest, PlayGoesOnWhenTheLastCardOfTheListHasBeenFound) {
  const auto lastIsWanted = [&] {
    return test::wantedCards(app).back() == app.find({.className = "MemoryCard"});
  };
  do
    start();
  while (!lastIsWanted());
  pickRight();
  awaitRight();
  for (int picks = 0; picks < 2; ++picks) {
    pickWrong();
    awaitWrong();
  }
  EXPECT_EQ(test::solveMemory(app), test::Outcome::Finished);
}

TEST_F(MemoryTest, StarsAndPointsFollowTheTimeLeft) {
  // The slots have long counted down to 3 when the preview ends.
  const std::tuple<DifficultLevel, int, int, int> cases[] = {{NORMAL, 74, 3, 156},
                                                             {NORMAL, 73, 2, 156},
                                                             {NORMAL, 42, 2, 156},
                                                             {NORMAL, 41, 1, 156},
                                                             {CASUAL, 0, 3, 120}};
  // Twelve cards at 10 points make 120. With a clock each adds the 3 left on its slot, 12 x 3 =
  // 36, which gives 156.
  for (const auto& [difficulty, secondsShown, earned, points] : cases) {
    start(difficulty);
    app.wait(2);
    for (int picks = 0; picks < 3; ++picks) {
      pickRight();
      awaitRight();
      app.wait(2);
    }
    TimeManager::getInstance().pauseUnlessStopped();
    if (auto* counter = dynamic_cast<PanelHo&>(*app.find({.className = "PanelHo"})).timerTextField())
      counter->setSTime(secondsShown - 1);
    pickRight();
    app.wait(FLIP_THREE + 1.9);
    EXPECT_EQ(finishes, 0);
    app.wait(0.2);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(stars(), earned) << secondsShown;
    EXPECT_EQ(globals().TIME_TO_POINTS, secondsShown);
    EXPECT_EQ(globals().TEMP_SCORE_POINTS, points);
  }
}

TEST_F(MemoryTest, ALayoutButtonFinishesTheGameAndATakenCardFadesAway) {
  struct OneCardAndAButton final : BaseMemory {
    rt::Xml prepareXml() const override {
      return rt::Xml::parse(R"(<data>
        <asset type="m" name="shrimp_item_1_hud" pX="0" pY="0" sX="1" sY="1"/>
        <asset type="sb_btn" name="hint_btn" btnName="done" pX="500" pY="300" sX="1" sY="1"/>
      </data>)");
    }
  };
  globals().NUMBER_HO_ITEMS = 1;
  open<OneCardAndAButton>(CASUAL);
  app.wait(DEAL);
  const auto card = std::dynamic_pointer_cast<MemoryCard>(app.find({.className = "MemoryCard"}));
  card->setTaken(true);
  app.tapOn({.name = "done"});
  app.wait(1.4);
  EXPECT_EQ(card->alpha(), 0);
  EXPECT_EQ(finishes, 0);
  app.wait(0.2);
  EXPECT_EQ(finishes, 1);
}

TEST_F(MemoryTest, LeavingAtAnyMomentIsClean) {
  app.stage().setFrameRate(30);
  // Steps that wait for a whole frame lose more time at 30 frames a second, hence the extra 0.3
  // seconds.
  const auto startSlowly = [&] {
    start(NORMAL);
    app.wait(0.3);
  };
  expectCleanExits(DEAL + PREVIEW, [&] { open<MemoryLevel>(NORMAL, 1); });
  expectCleanExits(3, [&] {
    startSlowly();
    pickRight();
  });
  // With a second wrong pick in a row, seven seconds span the flips, the gathering and the new
  // deal.
  expectCleanExits(7, [&] {
    startSlowly();
    pickWrong();
    awaitWrong();
    app.wait(0.3);
    pickWrong();
  });
  // Three right picks leave the fourth to win, and the finish, about 2 seconds after its flip,
  // falls inside the time tried.
  expectCleanExits(FLIP_THREE + 2.5, [&] {
    startSlowly();
    for (int picks = 0; picks < 3; ++picks) {
      pickRight();
      awaitRight();
    }
    pickRight();
  });
}

} // namespace
} // namespace game
