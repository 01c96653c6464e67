#pragma once

#include "support/test_app.hpp"

#include <gmock/gmock.h>

namespace test {

/// The value is the digit of the mode's saved game.
enum class Mode { Casual, Normal };

/// A mission as an earlier sitting might have left it.
struct SavedMission {
  enum class List { Images, Shapes, Words, Anagram, Frenzy, Negative, Memory };
  enum class MiniGame { None = -1, Puzzle, Memory, MatchThree };

  struct Point {
    /// From 1 to 10.
    int number;
    List list = List::Images;
    MiniGame miniGame = MiniGame::None;
    int stars = 0;
  };

  /// From 0; the first sixteen open with a dialogue.
  int mission = 16;
  int target = 9;
  /// One of them must hold a mini-game.
  std::vector<Point> points;
};

/// Someone who starts the real application and gets about it by looking and tapping. A step that finds the
/// wrong screen throws, and errors left in the outbox fail the test.
class Player : public TestApp {
public:
  /// With `launchNow` false, install extensions first and then call `launch`.
  explicit Player(const Setup& setup = {}, bool launchNow = true);
  ~Player() override;

  void launch();
  /// Puts a saved game on the device, to be found when the mode is chosen.
  void plantSavedGame(Mode mode, const SavedMission& mission);
  /// The record that is on the disk; null when there is none.
  rt::Value savedGame(Mode mode) const;
  /// The list type that the record on the disk gives a point, from 1: its first mark, pictures without one.
  SavedMission::List listAt(Mode mode, int point) const;

  /// Waits until the main menu shows with no splash over it.
  void passSplash();
  void chooseMode(Mode mode);
  /// Taps through a dialogue and tutorials, if any show.
  void dismissDialogue();
  void dismissTutorials();
  /// All of the above, from the start or from the menu, until the map stands still.
  void reachMap(Mode mode);
  /// Waits until the map shows and stands still.
  void awaitMap();

  /// The numbers, from 1, of the points that the map shows.
  std::vector<int> mapPoints() const;
  int starsAt(int point) const;
  /// Taps a point and waits until the map has given way to its scene.
  void openPoint(int point);
  /// Waits until the mini-game of the point just opened can be played.
  void beginMiniGame();
  /// Plays that mini-game until it is won and the summary shows. After a time-out, or a match-three board
  /// without a move, it plays again: some levels are beyond anyone.
  void winMiniGame();
  /// Waits for the score summary's NEXT, and takes it back to the map.
  void leaveSummary();
  /// Leaves a scene for the map, through the pause popup.
  void abandonScene();

  /// Waits for something to show, and answers it.
  rt::Ref<rt::DisplayObject> await(const Query& query, double seconds = 30);
  /// Waits for the button of that name and taps it.
  void tapButton(const std::string& name);
};

} // namespace test
