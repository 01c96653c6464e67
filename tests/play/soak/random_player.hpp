#pragma once

#include "play/soak/builds.hpp"
#include "support/chance.hpp"

namespace test {

/// Does whatever comes to mind to a running application: mostly nonsense, and now and then a spell of good
/// play, so that the nonsense also reaches the screens that have to be earned.
class RandomPlayer {
public:
  RandomPlayer(Player& app, std::uint64_t seed, std::vector<Build::Network> networks = {});

  /// Gives up to that many inputs, fewer when the application exits, and answers how many.
  std::size_t play(std::size_t inputs);
  /// Looks for the way to the main menu with nothing over it, and answers whether there is one.
  bool returnToMenu();
  /// Taps a match where nothing covers it, and answers whether there was one.
  bool tryTap(const Query& query);
  /// Draws a frame.
  void draw();
  /// Draws a few frames with inputs between them. Decoding the pictures makes this the dearest thing it does.
  void watch();

  /// How often a glance, taken now and then, fell on each of the game's screens.
  const std::map<std::string, int>& sights() const { return _sights; }

private:
  void glance();
  void giveInput();
  void tapSomething();
  void tapAnywhere();
  void doubleTap();
  void drag();
  void strayPointer();
  void pressBack();
  void type();
  void switchAway();
  void hearFromNetwork();
  void wait();
  void playWell();

  rt::Point anywhere();
  rt::Point onSomething();
  bool isOnStage(rt::Point point) const;
  bool hesitatesAt(rt::Point point);
  bool isAtMenu() const;
  void takeAWayOut();
  std::optional<rt::Point> spotOn(const rt::DisplayObject& object) const;

  Player& _app;
  Chance _chance;
  std::vector<Build::Network> _networks;
  std::map<std::string, int> _sights;
  /// One wish in this many to leave a scene is followed.
  std::size_t _patience = 1;
};

} // namespace test
