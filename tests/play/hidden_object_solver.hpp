#pragma once

#include "play/player.hpp"

#include <optional>

namespace test {

/// Plays the hidden-object scene on the screen as a sharp-eyed player would: it reads the panel or the
/// memorise screen, and taps, double-taps and drags until it has each thing. It throws when it is stuck, and
/// when the panel shows anything but what the scene's list type shows: pictures, silhouettes, negatives,
/// words or scrambled words of the things to find, or nothing at all.
class HiddenObjectSolver {
public:
  using Object = rt::Ref<rt::DisplayObject>;
  using List = SavedMission::List;

  /// The scene must be on the screen. Without the list type that its map point holds, the solver takes
  /// the one that the panel looks like.
  explicit HiddenObjectSolver(TestApp& app, std::optional<List> list = std::nullopt);

  /// Plays from the scene's start until it has gone from the screen.
  void solve();

  /// Taps the tutorials away, and learns and closes the memorise screen, as far as these show.
  void begin();
  /// Finds one of the things that are asked for, and waits until the panel has moved on. Throws when an
  /// entry of the panel is not what the list type shows for a thing in the scene.
  void findNext();
  /// Taps at once each thing asked for that a tap reaches in the present view, and answers how many.
  int tapWanted();
  int itemsLeft() const;
  /// The items that would answer an entry of the panel or of the memorise screen, in the entries' order.
  std::vector<Object> wanted() const;

  /// Zooms in or out with a double tap on bare background.
  void toggleZoom();
  /// Drags the view, starting on bare background.
  void drag(rt::Point by);

  const Object& scene() const { return _scene; }
  /// The sum of what the slots' countdowns showed at each find.
  int countdownPoints() const { return _countdownPoints; }
  /// How many finds needed a zoomed view.
  int zoomedFinds() const { return _zoomedFinds; }

private:
  std::vector<Object> entries() const;
  std::vector<Object> slotEntries() const;
  List looksLike() const;
  void checkSlots();
  void checkEntries(const std::vector<Object>& shown);
  bool tryToTake(const Object& item);
  bool tryToTakeZoomed(const Object& item);
  void awaitTake(const Object& item);
  std::optional<rt::Point> spotOn(const rt::DisplayObject& target, const rt::Rect& area) const;
  rt::Point bareSpot() const;

  TestApp& _app;
  Object _scene;
  List _list;
  bool _strict;
  std::vector<Object> _memorised;
  /// Whether an anagram has shown a word other than it is written; an anagram may leave a word as it is.
  bool _sawScrambled = false;
  int _countdownPoints = 0;
  int _zoomedFinds = 0;
};

} // namespace test
