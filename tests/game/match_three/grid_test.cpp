/*
 * Checks how a match-three board answers swipes: which runs are cleared, how gems fall, and which
 * specials appear, turn and fire. Tests lay out gems, swipe, and read the first clearing step from
 * the DESTROY_GEMS event or look at the board once the fall is over. Timing matters, as a board
 * that is still swapping ignores further swipes. The last test plays thousands of random swaps and
 * examines the whole board whenever it has come to rest.
 */
#include "game/match_three/board_fixture.hpp"

namespace game {

// GoogleTest finds this by argument-dependent lookup, so it stands in Cell's own namespace and
// outside the unnamed one.
void PrintTo(const Cell& cell, std::ostream* out) {
  *out << "(" << cell.row << ", " << cell.col << ")";
}

namespace {

using namespace testing;
using Cells = std::vector<Cell>;

class GridTest : public BoardTest {
protected:
  void SetUp() override { play(); }

  /// The lists of the first clearing step that a swap causes, firing areas included.
  std::vector<Cells> clearedBy(Cell from, Cell to) {
    std::vector<Cells> cleared;
    // Registered before the swipe and fired once, so later steps of a cascade are left out. The
    // cells are copied as numbers because the gems move on afterwards.
    rt::Task listener = scene->listenOnce(grid(), CustomEvents::DESTROY_GEMS, [&](CustomEvents& event) {
      for (const PlaceList& list : *event.data<PlaceLists*>()) {
        cleared.emplace_back();
        for (const auto& place : list)
          cleared.back().push_back({place->row(), place->col()});
      }
    });
    swap(from, to);
    // Without a run the listener is still waiting, and it refers to the local list that ends with
    // this call.
    listener.cancel();
    return cleared;
  }

  std::map<std::pair<int, int>, SpecialType> specials() const {
    std::map<std::pair<int, int>, SpecialType> found;
    for (const PlaceList& row : grid().placesVector())
      for (const auto& place : row)
        if (place->gem()->specialType() != SpecialType::None)
          found[{place->row(), place->col()}] = place->gem()->specialType();
    return found;
  }

  AssertionResult isFullWithoutRuns() const {
    const PlaceLists& places = grid().placesVector();
    const auto kind = [&](int row, int col) { return places[row][col]->gem()->type(); };
    for (int row = 0; row < Constants::ROW_COUNT; ++row) {
      for (int col = 0; col < Constants::COL_COUNT; ++col) {
        const Place& place = *places[row][col];
        const auto& held = place.gem();
        if (!held || held->parent() != &place || &held->currentPlace() != &place ||
            held->position() != rt::Point{} || place.isFree() || place.isSpecialType() != SpecialType::None)
          return AssertionFailure() << "no gem rests in " << row << ", " << col;
        // Looking back two cells is enough: reds in columns 3 to 5 are noticed at column 5. It
        // also means that kind() reads only cells already known to hold a gem.
        if ((row > 1 && kind(row - 2, col) == held->type() && kind(row - 1, col) == held->type()) ||
            (col > 1 && kind(row, col - 2) == held->type() && kind(row, col - 1) == held->type()))
          return AssertionFailure() << "a run ends in " << row << ", " << col;
      }
    }
    return AssertionSuccess();
  }
};

TEST_F(GridTest, ASwipeIsAMovementOfMoreThanFivePixelsWhileThePressLasts) {
  // The distance counts, not the sum: (3, 4) is exactly 5 long and does nothing, while (4, -4) is
  // about 5.7 long. With equal parts the vertical one decides; (6, 5) goes to the right because 6
  // is larger.
  const std::pair<rt::Point, Direction> cases[] = {{{3, 4}, Direction::None},
                                                   {{4, -4}, Direction::Up},
                                                   {{-4, 4}, Direction::Down},
                                                   {{6, 5}, Direction::Right},
                                                   {{-200, 9}, Direction::Left}};
  for (const auto& [movement, direction] : cases) {
    play();
    const auto swiped = rt::ref(&gem({3, 3}));
    app.press(centre({3, 3}));
    app.move(centre({3, 3}) + movement);
    EXPECT_EQ(swiped->direction(), direction);
    EXPECT_EQ(grid().isChange(), direction != Direction::None);
    app.release(centre({3, 3}) + movement);
  }

  play();
  app.tap(centre({3, 3}));
  app.move(centre({3, 3}) + rt::Point{20, 0});
  EXPECT_FALSE(grid().isChange());
  test::swipe(app, centre({3, 3}), centre({3, 4}));
  EXPECT_TRUE(grid().isChange());
}

TEST_F(GridTest, ASwipeOffTheBoardOrDuringASwapChangesNothing) {
  lay({"R.RR", "", "", "", "G.GG"});
  test::swipe(app, centre({0, 0}), centre({0, 0}) - rt::Point{30, 0});
  EXPECT_FALSE(grid().isChange());

  test::swipe(app, centre({0, 0}), centre({0, 1}));
  app.step();
  // The listener hears the first swipe's run of reds. The greens would make a run as well, so
  // their absence shows that the second swipe was ignored.
  EXPECT_THAT(clearedBy({4, 0}, {4, 1}), ElementsAre(Cells{{0, 1}, {0, 2}, {0, 3}}));
  EXPECT_EQ(gem({4, 0}).type(), "green");
}

TEST_F(GridTest, ASwapWithoutARunGoesBack) {
  lay({"RG"});
  swap({0, 0}, {0, 1});
  // The way back takes as long as the swap: the board is still busy 0.75 s after the swipe and
  // free at 0.8 s.
  app.wait(SWAP_SECONDS - 0.05);
  EXPECT_TRUE(grid().isChange());
  app.wait(0.05);
  EXPECT_FALSE(grid().isChange());
  EXPECT_EQ(gem({0, 0}).type(), "red");
  EXPECT_EQ(gem({0, 1}).type(), "green");
  EXPECT_THAT(app.outbox().sounds, ElementsAre("zamiana_no"));
}

TEST_F(GridTest, ASwapListsItsRowsThenItsColumnsAndTheGemsAboveFallInOrder) {
  lay({"..Y", "..G", "RRGRGG", "..RG", "..R"});
  const auto yellow = rt::ref(&gem({0, 2}));
  const auto green = rt::ref(&gem({1, 2}));
  // The swap makes a red row, a green row and a red column. Cell (2, 2) belongs to two lists, and
  // the column's three cleared cells let yellow and green fall from rows 0 and 1 to 3 and 4.
  EXPECT_THAT(clearedBy({2, 2}, {2, 3}),
              ElementsAre(Cells{{2, 0}, {2, 1}, {2, 2}}, Cells{{2, 3}, {2, 4}, {2, 5}},
                          Cells{{2, 2}, {3, 2}, {4, 2}}));
  EXPECT_EQ(gem({0, 2}).y(), -3 * 81);
  app.wait(FALL_SECONDS);
  EXPECT_EQ(&gem({3, 2}), yellow.get());
  EXPECT_EQ(&gem({4, 2}), green.get());
  EXPECT_THAT(specials(), IsEmpty());
}

TEST_F(GridTest, LongRunsLeaveASpecialInTheSwappedCell) {
  const std::pair<std::string, SpecialType> cases[] = {{".R.RR", SpecialType::Arrow},
                                                       {"RR.RR", SpecialType::DoubleArrow},
                                                       {"RR.RRRRR", SpecialType::DoubleArrow}};
  for (const auto& [row, special] : cases) {
    play();
    lay({"", "", row, "..R"});
    swap({3, 2}, {2, 2});
    app.wait(FALL_SECONDS);
    EXPECT_THAT(specials(), ElementsAre(Pair(Pair(2, 2), special))) << row;
  }
}

TEST_F(GridTest, ACascadeLeavesItsSpecialInTheLastCellOfTheRun) {
  // The swap completes three reds in rows 2 to 4 of column 0. The two greens above drop to rows 3
  // and 4 and join those in 5 and 6, a run of four ending in (6, 0).
  lay({"G", "G", "R", "R", ".R", "G", "G"});
  swap({4, 1}, {4, 0});
  app.wait(FALL_SECONDS + 1.0 / 60 + FALL_SECONDS);
  EXPECT_THAT(specials(), Contains(Key(Pair(6, 0))));
}

TEST_F(GridTest, SpecialsTurnEverySecond) {
  using enum SpecialState;
  gem({0, 0}).setSpecialType(SpecialType::Arrow);
  gem({0, 1}).setSpecialType(SpecialType::DoubleArrow);
  // Half a second of offset puts the checks midway between two turns.
  app.wait(0.5);
  const std::pair<SpecialState, SpecialState> states[] = {{Vertical, DoubleVertHor},
                                                          {CrossRight, DoubleCross},
                                                          {Horizontal, DoubleVertHor},
                                                          {CrossLeft, DoubleCross},
                                                          {Vertical, DoubleVertHor}};
  for (int second = 0; const auto& [arrow, cross] : states) {
    EXPECT_EQ(gem({0, 0}).specialDeco()->getState(), arrow);
    EXPECT_EQ(gem({0, 0}).specialDeco()->rotation(), 45 * second++);
    EXPECT_EQ(gem({0, 1}).specialDeco()->getState(), cross);
    app.wait(1);
  }
}

TEST_F(GridTest, ADecorationFollowsTheSpecialKind) {
  gem({0, 0}).setSpecialType(SpecialType::Arrow);
  gem({0, 0}).setSpecialType(SpecialType::DoubleArrow);
  EXPECT_FALSE(app.shows({.art = "assets/arrow.png"}));
  EXPECT_TRUE(app.shows({.art = "assets/cross.png"}));

  lay({"RR.R"});
  // lay() changes the kinds and leaves the special on (0, 0). Its area is a column of 7 and a row
  // of 8, 15 cells with the origin counted twice.
  EXPECT_THAT(clearedBy({0, 3}, {0, 2}), ElementsAre(SizeIs(3), SizeIs(15)));
}

TEST_F(GridTest, OnlyTheFirstSpecialOfAListFiresAndItsAreaMayHoldTheNext) {
  lay({"RR.R"});
  for (const Cell cell : {Cell{0, 0}, Cell{0, 1}})
    gem(cell).setSpecialType(SpecialType::Arrow);
  gem({4, 0}).setSpecialType(SpecialType::DoubleArrow);
  // Column 0, fired from (0, 0), reaches the double arrow in (4, 0), which fires in turn. The
  // arrow in (0, 1) adds no area.
  EXPECT_THAT(clearedBy({0, 3}, {0, 2}), ElementsAre(SizeIs(3), firingArea(SpecialState::Vertical, {0, 0}),
                                                     firingArea(SpecialState::DoubleVertHor, {4, 0})));
}

TEST(FiringArea, RunsFromEdgeToEdge) {
  using enum SpecialState;
  const std::tuple<SpecialState, Cell, Cells> cases[] = {
      {Vertical, {2, 7}, {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}}},
      {Horizontal, {6, 1}, {{6, 0}, {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {6, 7}}},
      {CrossRight, {5, 6}, {{4, 7}, {5, 6}, {6, 5}}},
      {CrossRight, {0, 0}, {{0, 0}}},
      {CrossLeft, {1, 6}, {{0, 5}, {1, 6}, {2, 7}}},
      {DoubleCross, {3, 0}, {{0, 3}, {1, 2}, {2, 1}, {3, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 3}}}};
  for (const auto& [state, origin, cells] : cases)
    EXPECT_EQ(firingArea(state, origin), cells);
}

TEST_F(GridTest, ThousandsOfSwapsLeaveTheQuietBoardFullAndWithoutRuns) {
  constexpr int BOARDS = 20;
  constexpr int SWAPS_PER_BOARD = 250;
  for (int board = 0; board < BOARDS; ++board) {
    // At low rates one frame covers both the landing and the rescan.
    app.stage().setFrameRate(std::array{60, 24, 7, 1}[board % 4]);
    play();
    const Grid& played = grid();
    ASSERT_TRUE(isFullWithoutRuns());
    for (int swaps = 0; swaps < SWAPS_PER_BOARD; ++swaps) {
      // Rows up to 5 and columns up to 6 leave room for the neighbour below or to the right on a
      // board of 7 by 8.
      const Cell from{Constants::getRandom(0, 5), Constants::getRandom(0, 6)};
      const int down = Constants::getRandom(0, 1);
      test::swipe(app, centre(from), centre({from.row + down, from.col + 1 - down}));
      ASSERT_TRUE(played.isChange());
      ASSERT_TRUE(app.waitUntil([&] { return !played.isChange(); }, 120));
      ASSERT_TRUE(isFullWithoutRuns());
    }
  }
  EXPECT_GT(std::ranges::count(app.outbox().sounds, "gwiazdka"), 500);
}

} // namespace
} // namespace game
