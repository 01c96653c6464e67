#pragma once

#include "game/ui/message_text_screen.hpp"

namespace game {

/// Explains the map and its stars.
class StarsTutorial final : public Tutorial {
public:
  using Tutorial::Tutorial;

private:
  rt::Xml createXml() const override { return loadLayout("tutorial_stars"); }
};

/// Explains the memory game.
class MemoCardTutorial final : public Tutorial {
public:
  using Tutorial::Tutorial;

private:
  rt::Xml createXml() const override { return loadLayout("tutorial_memory"); }
};

/// Explains the swap puzzle.
class PuzzleTutorial final : public Tutorial {
public:
  using Tutorial::Tutorial;

private:
  rt::Xml createXml() const override { return loadLayout("tutorial_puzzle"); }
};

/// Explains the match-three game.
class MathTutorial final : public Tutorial {
public:
  using Tutorial::Tutorial;

private:
  rt::Xml createXml() const override { return loadLayout("tutorial_match_three"); }
};

} // namespace game
