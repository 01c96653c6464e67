/*
 * Solves the puzzle by sending one misplaced piece home per move, taking a piece's rank in
 * puzzlePieces() as the index from which puzzleHome() works out its place.
 */
#include "support/solvers/solvers.hpp"

#include <algorithm>

namespace test {
namespace {

constexpr std::size_t ROWS = 5;
constexpr rt::Rect FIRST_PIECE{0, 46, 170, 102};
/// Longer than the scatter, or a swap.
constexpr double GLIDE_SECONDS = 0.85;

} // namespace

std::vector<rt::Ref<rt::DisplayObject>> puzzlePieces(const TestApp& app) {
  auto pieces = app.findAll({.className = "PieceSwap"});
  std::ranges::sort(pieces, {}, &rt::DisplayObject::id);
  return pieces;
}

rt::Point puzzleHome(std::size_t index) {
  // Homes fill a column before the next begins: index 7 is column 1, row 2, with its middle at
  // (255, 301).
  const std::size_t column = index / ROWS;
  return FIRST_PIECE.center() + rt::Point{FIRST_PIECE.width * static_cast<double>(column),
                                          FIRST_PIECE.height * static_cast<double>(index % ROWS)};
}

Outcome solvePuzzle(TestApp& app, int mostMoves) {
  // Skip appears with the scatter.
  if (!app.waitFor({.name = "on_skip_puzzle"}))
    return Outcome::Stuck;
  app.wait(GLIDE_SECONDS);
  return playWhileShown(app, "PieceSwap", mostMoves, [&] {
    const auto pieces = puzzlePieces(app);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      // The comparison is exact, so it holds only for pieces at rest, hence the wait after each
      // swap.
      if (pieces[i]->stageBounds().center() != puzzleHome(i)) {
        app.tap(*pieces[i]);
        app.tap(puzzleHome(i));
        // One swap a move, since it also shifts the piece that lay there.
        break;
      }
    }
    app.wait(GLIDE_SECONDS);
    return true;
  });
}

} // namespace test
