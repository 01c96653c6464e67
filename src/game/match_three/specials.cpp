/*
 * Turns the decorations of special gems and translates their present direction into cells of the
 * board. A timer advances the turn count, the count gives a state, and `firingArea` makes the
 * lines from that state. What a special clears thus depends on the moment it is fired.
 */
#include "game/match_three/specials.hpp"

#include "game/flow/constants.hpp"
#include "game/match_three/match_three_data_manager.hpp"

#include <array>

namespace game {
namespace {

constexpr double TURN_SECONDS = 1;
constexpr std::size_t TURNS_PER_CIRCLE = 8;
constexpr double DOUBLE_ALPHA = 0.7;

// One step along each line.
constexpr Cell ROW{0, 1};
constexpr Cell COLUMN{1, 0};
constexpr Cell RISING{1, -1};
constexpr Cell FALLING{1, 1};

/// The whole of each line through a cell, from edge to edge.
std::vector<Cell> linesThrough(Cell origin, std::initializer_list<Cell> steps) {
  std::vector<Cell> cells;
  for (const Cell step : steps) {
    const auto at = [&](int n) { return Cell{origin.row + n * step.row, origin.col + n * step.col}; };
    int n = 0;
    // Steps back to the edge first, so the cells come out in order. From row 2, column 3 along a
    // row, n stops at -3, which is column 0. A rising diagonal through cell 0, 0 holds that cell
    // alone.
    while (at(n - 1).isOnBoard())
      --n;
    for (; at(n).isOnBoard(); ++n)
      cells.push_back(at(n));
  }
  return cells;
}

} // namespace

void BaseSpecial::setGraph(std::string_view name) {
  const auto& store = MatchThreeDataManager::instance().specialGraph();
  _texture->setPicture(MatchThreeDataManager::record(store, name).graph);
  // Uses the size of the new picture, so it must follow `setPicture`.
  _texture->setPosition(-_texture->width() / 2, -_texture->height() / 2);
}

// The double bomb is built through this constructor too, and turns on the same timer.
ArrowBomb::ArrowBomb() {
  every(TURN_SECONDS, &ArrowBomb::turn);
}

SpecialState ArrowBomb::getArrowDirection() const {
  using enum SpecialState;
  constexpr std::array STATES{Vertical, CrossRight, Horizontal, CrossLeft};
  // A line looks the same after half a circle, so four states serve eight turns: turn 5, at 225
  // degrees, gives state 1, `CrossRight`, as turn 1 does.
  return STATES[turns() % STATES.size()];
}

void ArrowBomb::turn() {
  _turns = (_turns + 1) % TURNS_PER_CIRCLE;
  setRotation(360.0 * static_cast<double>(_turns) / TURNS_PER_CIRCLE);
}

DoubleArrowBomb::DoubleArrowBomb() {
  setAlpha(DOUBLE_ALPHA);
}

SpecialState DoubleArrowBomb::getArrowDirection() const {
  return turns() % 2 == 0 ? SpecialState::DoubleVertHor : SpecialState::DoubleCross;
}

bool Cell::isOnBoard() const {
  return row >= 0 && row < Constants::ROW_COUNT && col >= 0 && col < Constants::COL_COUNT;
}

std::vector<Cell> firingArea(SpecialState state, Cell origin) {
  switch (state) {
  case SpecialState::Vertical:
    return linesThrough(origin, {COLUMN});
  case SpecialState::CrossRight:
    return linesThrough(origin, {RISING});
  case SpecialState::Horizontal:
    return linesThrough(origin, {ROW});
  case SpecialState::CrossLeft:
    return linesThrough(origin, {FALLING});
  case SpecialState::DoubleVertHor:
    return linesThrough(origin, {ROW, COLUMN});
  case SpecialState::DoubleCross:
    return linesThrough(origin, {RISING, FALLING});
  }
  return {};
}

} // namespace game
