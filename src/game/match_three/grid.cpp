/*
 * Runs the board as a cycle: a swipe locks it and swaps two gems, and a swap without a run is
 * undone. Otherwise the runs are cleared, the columns drop and refill, and a delayed rescan
 * repeats this until no run is found and the board unlocks. The cells stay where they are and gems
 * pass between them, so the free marks of the cells steer both the drop and the refill.
 */
#include "game/match_three/grid.hpp"

#include "game/flow/constants.hpp"
#include "game/flow/custom_events.hpp"
#include "game/flow/sounds.hpp"
#include "runtime/tween/tween.hpp"

#include <algorithm>
#include <ranges>

namespace game {
namespace {

constexpr double SWAP_SECONDS = 0.4;
// A fall takes the 0.05 second delay of fallTo plus DROP_TIME, so the rescan must wait slightly
// longer to find the gems landed.
constexpr double RESCAN_SECONDS = Constants::DROP_TIME + 0.06;

// The comparisons count as 0 or 1: from row 3, column 4, Up gives row 2, column 4. The result may
// lie off the board, which the caller has to check.
Cell neighbourOf(const Place& place, Direction direction) {
  return {place.row() + (direction == Direction::Down) - (direction == Direction::Up),
          place.col() + (direction == Direction::Right) - (direction == Direction::Left)};
}

/// Appends the runs of a row or column.
void checkMatch(const PlaceList& line, PlaceLists& runs) {
  for (PlaceList& stretch : stretchesOf(line))
    if (std::ssize(stretch) >= Constants::MATH_COUNT)
      runs.push_back(std::move(stretch));
}

} // namespace

// Kinds A A B B B A give stretches of 2, 3 and 1. Each gem is compared with the first of the
// latest stretch, which is why no cell may be empty.
PlaceLists stretchesOf(const PlaceList& places) {
  PlaceLists stretches;
  for (const auto& place : places) {
    if (stretches.empty() || stretches.back().front()->gem()->type() != place->gem()->type())
      stretches.emplace_back();
    stretches.back().push_back(place);
  }
  return stretches;
}

Grid::Grid() {
  prepareGrid();
  checkMatches();
}

void Grid::destroy() {
  for (const auto& place : _placesVector | std::views::join)
    place->destroy();
  rt::Sprite::destroy();
}

void Grid::setPlacesVector(PlaceLists places) {
  const auto isWhole = [](const PlaceList& row) {
    return std::ssize(row) == Constants::COL_COUNT && std::ranges::find(row, nullptr) == row.end();
  };
  // The check comes before the assignment, so a rejected list leaves the board as it was.
  if (std::ssize(places) != Constants::ROW_COUNT || !std::ranges::all_of(places, isWhole))
    throw rt::Error("The cells do not fill the board.");
  _placesVector = std::move(places);
}

const rt::Ref<Place>& Grid::placeAt(Cell cell) const {
  // A negative index turns into a huge unsigned one, so at() throws for it as well.
  return _placesVector.at(static_cast<std::size_t>(cell.row)).at(static_cast<std::size_t>(cell.col));
}

void Grid::prepareGrid() {
  for (int row = 0; row < Constants::ROW_COUNT; ++row) {
    PlaceList& places = _placesVector.emplace_back();
    for (int col = 0; col < Constants::COL_COUNT; ++col) {
      const auto& place = places.emplace_back(add<Place>(row, col));
      place->setPosition(col * Constants::MAX_GEM_WIDTH, row * Constants::MAX_GEM_HEIGHT);
      watch(*place->gem());
    }
  }
  addGemsListeners();
}

void Grid::checkMatches() {
  // A fresh gem can complete another run, so the whole board is scanned again after each pass. No
  // DESTROY_GEMS is raised here, and nothing counts towards the goals.
  for (PlaceLists runs = findRuns(); !runs.empty(); runs = findRuns())
    for (const auto& place : runs | std::views::join)
      place->gem()->generateRandomGem();
}

void Grid::watch(Gem& gem) {
  // The gem owns the listener, so that the board does not gather one for every gem it ever made.
  gem.listen(gem, CustomEvents::GEM_MOVED, [grid = rt::Weak(this), &gem] { grid->onGemMoved(gem); });
}

void Grid::addGemsListeners() {
  for (const auto& place : _placesVector | std::views::join)
    place->gem()->addListener();
}

void Grid::removeGemsListeners() {
  for (const auto& place : _placesVector | std::views::join)
    place->gem()->removeListener();
}

void Grid::checkGemHorizontal(int row, PlaceLists& runs) const {
  checkMatch(_placesVector[static_cast<std::size_t>(row)], runs);
}

void Grid::checkGemVertical(int col, PlaceLists& runs) const {
  PlaceList column;
  for (int row = 0; row < Constants::ROW_COUNT; ++row)
    column.push_back(placeAt({row, col}));
  checkMatch(column, runs);
}

// A cell where a column run and a row run cross appears in both lists.
PlaceLists Grid::findRuns() const {
  PlaceLists runs;
  for (int col = 0; col < Constants::COL_COUNT; ++col)
    checkGemVertical(col, runs);
  for (int row = 0; row < Constants::ROW_COUNT; ++row)
    checkGemHorizontal(row, runs);
  return runs;
}

void Grid::onGemMoved(Gem& gem) {
  const Cell neighbour = neighbourOf(gem.currentPlace(), gem.direction());
  // The swipe has used up the gem's listener, so a swipe over the edge must arm it again.
  if (neighbour.isOnBoard())
    changeGems(gem.currentPlace(), *placeAt(neighbour));
  else
    gem.addListener();
}

void Grid::changeGems(Place& first, Place& second) {
  // The flag stays set through the swap and all clearing steps, and a second swipe in that time is
  // ignored.
  if (std::exchange(_isChange, true))
    return;
  removeGemsListeners();
  exchangeGems(first, second, [this, &first, &second] { changeComplete(first, second); });
}

void Grid::exchangeGems(Place& first, Place& second, std::function<void()> whenDone) {
  const rt::Point offset = second.position() - first.position();
  // Each gem moves relative to its own cell, hence the opposite offsets. Both tweens last equally
  // long, and only the second reports the end.
  tween(first.gem(), SWAP_SECONDS).position(offset);
  tween(second.gem(), SWAP_SECONDS).position(offset * -1).then([&first, &second, whenDone] {
    // This reference holds the first gem while its cell is given the other one.
    const auto firstGem = first.gem();
    first.setGem(second.gem());
    second.setGem(firstGem);
    whenDone();
  });
}

void Grid::changeComplete(Place& first, Place& second) {
  PlaceLists runs;
  checkGemHorizontal(first.row(), runs);
  // Only the lines through the two cells can have gained a run. Neighbours share a row or a
  // column, and without these checks the runs of that shared line would be listed twice.
  if (second.row() != first.row())
    checkGemHorizontal(second.row(), runs);
  checkGemVertical(first.col(), runs);
  if (second.col() != first.col())
    checkGemVertical(second.col(), runs);

  if (runs.empty()) {
    // The board stays locked until the gems are back, when goBackComplete unlocks it.
    exchangeGems(first, second, bound(&Grid::goBackComplete));
    Sounds::playEffect(Sounds::WRONG_SWAP);
    return;
  }
  // The marks last only for this call, so a DESTROY_GEMS listener can tell the swapped cells in
  // the first step but not in later rescans.
  first.setGemChanged(true);
  second.setGemChanged(true);
  destroyMatchGems(std::move(runs));
  first.setGemChanged(false);
  second.setGemChanged(false);
}

void Grid::destroyMatchGems(PlaceLists lists) {
  // Listeners get a pointer to a local variable, which is valid only during the dispatch. One of
  // them may also destroy the board, so nothing further is touched in that case.
  dispatch(CustomEvents(CustomEvents::DESTROY_GEMS, &lists));
  if (isDestroyed())
    return;

  std::vector<int> columns;
  for (const auto& place : lists | std::views::join) {
    if (std::ranges::find(columns, place->col()) == columns.end())
      columns.push_back(place->col());
    if (const auto gem = place->gem())
      gem->toDestroy();
  }
  // All gems are cleared before any column drops, because the drop distances depend on every gap.
  // After dropGems the free cells are the top ones, which generateNewGems fills from row 0 down.
  for (const int col : columns) {
    dropGems(col);
    generateNewGems(col, getFreePlaces(col, 0));
  }

  // A tween, not a timer: it completes after the drops even when one long frame covers them all.
  tween(this, RESCAN_SECONDS).then(this, &Grid::checkAllGrid);
}

int Grid::getFreePlaces(int col, int fromRow) const {
  int count = 0;
  for (int row = fromRow; row < Constants::ROW_COUNT; ++row)
    count += placeAt({row, col})->isFree();
  return count;
}

void Grid::dropGems(int col) {
  // Working upwards from the bottom lets each drop update the marks for the next. In a column of
  // six with rows 3 and 4 free, row 5 stays, row 2 goes to 4, row 1 to 3 and row 0 to 2.
  for (int row = Constants::ROW_COUNT - 1; row >= 0; --row) {
    const auto gem = placeAt({row, col})->gem();
    if (const int gaps = getFreePlaces(col, row); gem && gaps > 0)
      gem->dropGem(*placeAt({row + gaps, col}));
  }
}

void Grid::generateNewGems(int col, int count) {
  for (int row = 0; row < count; ++row) {
    Place& place = *placeAt({row, col});
    place.generateNewGem(count);
    // New gems have no GEM_MOVED listener yet, and without one their swipes would go unheard.
    watch(*place.gem());
  }
}

void Grid::checkAllGrid() {
  if (PlaceLists runs = findRuns(); !runs.empty())
    destroyMatchGems(std::move(runs));
  else
    unlock();
}

void Grid::unlock() {
  _isChange = false;
  addGemsListeners();
}

} // namespace game
