/*
 * Leads a simulated player through the real game and files the cost of each frame under the case
 * it belongs to. After the menu come the mini-games, then the scenes; each of these stages starts
 * from the menu with a planted saved game and returns there, so they can follow one another in any
 * number. Frames are kept only inside `record`, whose sorter picks the list or drops the frame.
 * The calls to `look` in between let background work finish, so that it is not charged to the next
 * case.
 */
#include "tour.hpp"

#include "play/hidden_object_solver.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/tween/tween.hpp"
#include "timed_player.hpp"

#include <fstream>

namespace bench {
namespace {

using MiniGame = test::SavedMission::MiniGame;

constexpr int SCENES = 10;
constexpr double SWING_SECONDS = 8;
constexpr double PLAYING_SECONDS = 8;
constexpr double HINT_SECONDS = 2;
constexpr double VISIT_SECONDS = 0.5;
// The moves add up to nothing, so the view is dragged round a rectangle unless an edge stops it.
constexpr std::array<rt::Point, 4> DRAGS{{{-200, 0}, {0, -100}, {200, 0}, {0, 100}}};

// The field includes its colon, as in "VmRSS:". The kernel gives units of 1024 bytes, so a value
// of 204800 becomes 209.7 MB; stod skips the blanks before the number and ignores the unit after
// it.
double megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field))
      return std::stod(line.substr(field.size())) * 1024 / 1e6;
  throw rt::Error("The system does not tell the memory in use.");
}

class Tour {
public:
  Readings take(const Route& route) {
    _player.passSplash();
    _player.look();
    _player.record(_readings.menuSwing, [this] { _player.wait(SWING_SECONDS); });
    for (int point = 1; point <= route.miniGames; ++point) {
      winMatchThree(point);
      winMemory(point);
    }
    for (int visit = 0; visit < route.visits; ++visit) {
      // Each visit overwrites `early` or `late`, which therefore end up holding the value after
      // the last timed visit and after the last visit of all.
      const bool timed = visit < route.timedScenes;
      visitScene(visit % SCENES + 1, timed);
      (timed ? _readings.memory.early : _readings.memory.late) = megabytes("VmRSS:");
    }
    // This is the highest resident memory in the process's life so far, so work done before the
    // tour counts, and later work does not.
    _readings.memory.peak = megabytes("VmHWM:");
    return _readings;
  }

private:
  /// Goes from the menu to a map with the point on it. Every mission has a mini-game, so a scene has one
  /// beside it.
  void reachMapWith(int point, MiniGame miniGame) {
    test::SavedMission mission{.points = {{.number = point, .miniGame = miniGame}}};
    // The neighbour's number wraps round, 10 being followed by 1, and so never equals the point's
    // own.
    if (miniGame == MiniGame::None)
      mission.points.push_back({.number = point % SCENES + 1, .miniGame = MiniGame::Puzzle});
    _player.plantSavedGame(test::Mode::Normal, mission);
    _player.reachMap(test::Mode::Normal);
    _player.look();
  }

  void returnToMenu() {
    _player.tapButton("onMenu");
    _player.passSplash();
    _player.look();
    // Checked on each return to the menu, so that a game that has reported an error ends the tour
    // instead of supplying figures.
    if (const auto errors = _player.takeOutbox().errors; !errors.empty())
      throw rt::Error("The game failed: " + errors.front());
  }

  bool isAnyMoving(const std::string& className) const {
    return std::ranges::any_of(_player.findAll({.className = className}),
                               [](const auto& object) { return rt::Tween::isTweening(object); });
  }

  // Only the winning itself is recorded; opening the point and leaving the summary are not.
  void winMiniGame(int point, MiniGame miniGame, const TimedPlayer::Sorter& sorter) {
    reachMapWith(point, miniGame);
    _player.openPoint(point);
    _player.beginMiniGame();
    _player.look();
    _player.record(sorter, [this] { _player.winMiniGame(); });
    _player.leaveSummary();
    returnToMenu();
  }

  void winMatchThree(int point) {
    // Asked after each drawn frame. Filters on the grid's parent are tested first, so a frame with
    // both a blur and moving gems counts as blur. A frame with neither is left out.
    winMiniGame(point, MiniGame::MatchThree, [this]() -> Costs* {
      const auto grid = _player.find({.className = "Grid"});
      if (grid && !grid->parent()->filters().empty())
        return &_readings.closingBlur;
      return isAnyMoving("Gem") ? &_readings.cascade : nullptr;
    });
  }

  void winMemory(int point) {
    winMiniGame(point, MiniGame::Memory, [this] {
      // A card counts as turning while it is drawn narrower than it is tall in scale.
      const auto isTurning = [](const auto& card) { return card->scaleX() < card->scaleY(); };
      return std::ranges::any_of(_player.findAll({.className = "MemoryCard"}), isTurning)
                 ? &_readings.cardFlip
                 : nullptr;
    });
  }

  void visitScene(int scene, bool timed) {
    reachMapWith(scene, MiniGame::None);
    Costs frames;
    _player.record(frames, [&] {
      _player.openPoint(scene);
      // The cost of handling input is held until a step completes the frame; this step makes sure
      // that the cost of opening gets into `frames`.
      _player.step();
    });
    if (timed) {
      // The whole opening becomes a single entry, however many frames it took.
      _readings.open.push_back(sum(frames));
      playScene();
    } else {
      // Nothing reads `frames` after this, so the costs of an untimed visit are dropped.
      _player.record(frames, [this] { _player.wait(VISIT_SECONDS); });
    }
    _player.look();
    _player.abandonScene();
    returnToMenu();
  }

  void playScene() {
    test::HiddenObjectSolver solver(_player);
    _player.look();
    _player.record(_readings.playing, [this] { _player.wait(PLAYING_SECONDS); });
    _player.record(_readings.hint, [this] {
      _player.tapButton("hint_btn");
      _player.wait(HINT_SECONDS);
    });
    _player.record(_readings.find, [&] { solver.findNext(); });
    _player.record(_readings.zoom, [&] { solver.toggleZoom(); });
    for (const rt::Point by : DRAGS)
      recordDrag(solver, by);
    // Toggles back after the drags; these frames join those of the first toggle.
    _player.record(_readings.zoom, [&] { solver.toggleZoom(); });
  }

  /// Only the frames in which the view moves count, not those of a drag that has reached the edge.
  void recordDrag(test::HiddenObjectSolver& solver, rt::Point by) {
    const auto plane = solver.scene()->asSprite()->children().front();
    rt::Point last = plane->position();
    _player.record(
        [&] {
          // The exchange stores the new position and yields the previous one, so each frame is
          // compared with the one before it. Once an edge holds the plane still, the two are equal
          // and the frame is dropped.
          return std::exchange(last, plane->position()) != plane->position() ? &_readings.drag : nullptr;
        },
        [&] { solver.drag(by); });
  }

  TimedPlayer _player;
  Readings _readings;
};

} // namespace

Readings tour(const Route& route) {
  return Tour().take(route);
}

} // namespace bench
