#include "support/solvers/solvers.hpp"

#include "runtime/core/strings.hpp"
#include "runtime/display/text_field.hpp"

#include <array>
#include <cmath>
#include <set>

namespace test {
namespace {

constexpr int ROWS = 7;
constexpr int COLUMNS = 8;
constexpr rt::Point FIRST_CELL{365, 57};
constexpr rt::Size CELL{82, 81};
/// By then a swap has become a clearing step.
constexpr double SWAP_SECONDS = 0.5;
constexpr double GLANCE_SECONDS = 0.05;
constexpr double FINAL_BLUR_SECONDS = 1;
/// What a gem is worth that a goal still needs, against 1 for any other.
constexpr int NEEDED_WORTH = 4;

/// The picture of the gem in each cell.
using Board = std::array<std::array<std::string, COLUMNS>, ROWS>;

struct Move {
  int row, col, toRow, toCol;
};

rt::Point centreOf(int row, int col) {
  return FIRST_CELL + rt::Point{col * CELL.width, row * CELL.height};
}

/// Nothing during a cascade, when cleared gems are still fading beside their successors.
std::optional<Board> readQuietBoard(const TestApp& app) {
  const auto gems = app.findAll({.className = "Gem"});
  if (gems.size() != ROWS * COLUMNS)
    return std::nullopt;
  Board board;
  for (const auto& gem : gems) {
    const auto& picture = gem->asSprite()->children().front();
    const rt::Point at = picture->stageBounds().center() - FIRST_CELL;
    board.at(std::lround(at.y / CELL.height)).at(std::lround(at.x / CELL.width)) = picture->art();
  }
  return board;
}

/// The pictures of the goals not yet reached. Each goal's icon comes just before its counter.
std::set<std::string> neededGems(const TestApp& app) {
  std::set<std::string> needed;
  const auto& parts = app.find({.className = "Grid"})->parent()->children();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const auto* counter = dynamic_cast<const rt::TextField*>(parts[i].get());
    const auto numbers = rt::split(counter ? counter->text() : "", "/");
    if (numbers.size() == 2 && std::stoi(numbers[0]) < std::stoi(numbers[1]))
      needed.insert(parts[i - 1]->art());
  }
  return needed;
}

/// How many gems lie in the runs through a cell.
int runsThrough(const Board& board, int row, int col) {
  const auto reach = [&](int down, int right) {
    int length = 0;
    for (int r = row + down, c = col + right;
         r >= 0 && r < ROWS && c >= 0 && c < COLUMNS && board[r][c] == board[row][col]; r += down, c += right)
      ++length;
    return length;
  };
  const int across = reach(0, -1) + 1 + reach(0, 1);
  const int upright = reach(-1, 0) + 1 + reach(1, 0);
  return (across >= 3 ? across : 0) + (upright >= 3 ? upright : 0);
}

int worthOf(const Move& move, Board board, const std::set<std::string>& needed) {
  std::swap(board[move.row][move.col], board[move.toRow][move.toCol]);
  const auto worthAt = [&](int row, int col) {
    return runsThrough(board, row, col) * (needed.contains(board[row][col]) ? NEEDED_WORTH : 1);
  };
  return worthAt(move.row, move.col) + worthAt(move.toRow, move.toCol);
}

/// Of equal moves the lowest, which stirs the most.
std::optional<Move> bestMove(const Board& board, const std::set<std::string>& needed) {
  std::optional<Move> best;
  int bestWorth = 0;
  for (int row = ROWS - 1; row >= 0; --row) {
    for (int col = 0; col < COLUMNS; ++col) {
      for (const Move move : {Move{row, col, row, col + 1}, Move{row, col, row - 1, col}}) {
        const int worth = move.toRow >= 0 && move.toCol < COLUMNS ? worthOf(move, board, needed) : 0;
        if (worth > bestWorth) {
          best = move;
          bestWorth = worth;
        }
      }
    }
  }
  return best;
}

} // namespace

Outcome solveMatchThree(TestApp& app, int mostMoves) {
  return playWhileShown(app, "Grid", mostMoves, [&] {
    const auto needed = neededGems(app);
    if (needed.empty())
      return app.waitUntil([&] { return !app.shows({.className = "Grid"}); }, FINAL_BLUR_SECONDS);
    const auto board = readQuietBoard(app);
    if (!board) {
      app.wait(GLANCE_SECONDS);
      return true;
    }
    const auto move = bestMove(*board, needed);
    if (!move)
      return false;
    swipe(app, centreOf(move->row, move->col), centreOf(move->toRow, move->toCol));
    app.wait(SWAP_SECONDS);
    return true;
  });
}

} // namespace test
