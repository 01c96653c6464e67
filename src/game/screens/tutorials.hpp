#pragma once

#include "game/ui/message_text_screen.hpp"

namespace game {

/// Explains the map and its stars.
class StarsTutorial final : public Tutorial {
public:
  StarsTutorial() : Tutorial("tutorial_stars") {}
};

/// Explains the memory game.
class MemoCardTutorial final : public Tutorial {
public:
  MemoCardTutorial() : Tutorial("tutorial_memory") {}
};

/// Explains the swap puzzle.
class PuzzleTutorial final : public Tutorial {
public:
  PuzzleTutorial() : Tutorial("tutorial_puzzle") {}
};

/// Explains the match-three game.
class MathTutorial final : public Tutorial {
public:
  MathTutorial() : Tutorial("tutorial_match_three") {}
};

} // namespace game
