#pragma once

#include "support/test_app.hpp"

/// Players of the three mini-games, who read the display tree and answer with taps and swipes alone.
namespace test {

enum class Outcome {
  /// The game has left the screen.
  Finished,
  TimeUp,
  /// No move is possible, or the game did not end within the number allowed.
  Stuck
};

constexpr int MOST_MOVES = 5000;

// These expect their game on the screen, with no tutorial over it, and play on from wherever it stands.
Outcome solveMatchThree(TestApp& app, int mostMoves = MOST_MOVES);
Outcome solveMemory(TestApp& app, int mostMoves = MOST_MOVES);
Outcome solvePuzzle(TestApp& app, int mostMoves = MOST_MOVES);
/// Whichever of the three is shown.
Outcome solveMiniGame(TestApp& app, int mostMoves = MOST_MOVES);

/// Makes moves until nothing of the class is shown or the time is up. `move` answers whether it found one.
Outcome playWhileShown(TestApp& app, const std::string& className, int mostMoves,
                       const std::function<bool()>& move);

/// Drags from a point to another, in one movement.
void swipe(TestApp& app, rt::Point from, rt::Point to);

/// The memory cards whose pictures the panel shows, and the others.
std::vector<rt::Ref<rt::DisplayObject>> wantedCards(const TestApp& app);
std::vector<rt::Ref<rt::DisplayObject>> unwantedCards(const TestApp& app);

/// The puzzle's pieces in the order of their cutting: column by column.
std::vector<rt::Ref<rt::DisplayObject>> puzzlePieces(const TestApp& app);
/// The middle of the home place of the piece that was cut `index`-th.
rt::Point puzzleHome(std::size_t index);

} // namespace test
