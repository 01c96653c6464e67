/*
 * Picks the solver by the class of object on the screen, and gives the solvers their common loop,
 * which checks how the game stands before each move.
 */
#include "support/solvers/solvers.hpp"

namespace test {

Outcome solveMiniGame(TestApp& app, int mostMoves) {
  if (app.shows({.className = "Grid"}))
    return solveMatchThree(app, mostMoves);
  if (app.shows({.className = "MemoryCard"}))
    return solveMemory(app, mostMoves);
  if (app.shows({.className = "PieceSwap"}))
    return solvePuzzle(app, mostMoves);
  throw rt::Error("No mini-game is shown.");
}

Outcome playWhileShown(TestApp& app, const std::string& className, int mostMoves,
                       const std::function<bool()>& move) {
  // The game's absence is checked first, so a time-up screen counts only while the game still
  // shows. The last move allowed is not followed by another look, so it ends as Stuck even if it
  // won.
  for (int moves = 0; moves < mostMoves; ++moves) {
    if (!app.shows({.className = className}))
      return Outcome::Finished;
    if (app.shows({.className = "TimeUpScreen"}))
      return Outcome::TimeUp;
    if (!move())
      break;
  }
  return Outcome::Stuck;
}

void swipe(TestApp& app, rt::Point from, rt::Point to) {
  app.press(from);
  app.move(to);
  app.release(to);
}

} // namespace test
