/*
 * Makes writing the saved game fail, and checks what the player is told and what is left on the
 * disk. SaveFault sets up the failure when it is built and takes it back in lift, or at the latest
 * in its destructor. It needs the store's file to exist, so a save is planted first. The notice is
 * due at the first failed save, and again only once a save has worked in between.
 */
#include "play/player.hpp"
#include "runtime/io/disk.hpp"

#include <sys/resource.h>

#include <csignal>

namespace test {
namespace {

namespace fs = std::filesystem;
using MiniGame = SavedMission::MiniGame;

constexpr int POINT = 6;

/// What keeps the saved game from being written, until it is lifted.
enum class Fault { FileSizeLimit, FolderInPlace };

class SaveFault {
public:
  SaveFault(Fault fault, const Player& player)
      : _fault(fault), _file(player.dataDir() / "stores" / "Brinmoor1.json") {
    if (_fault == Fault::FileSizeLimit) {
      // As on a full disk: the file's first kilobyte can be written, and nothing more.
      getrlimit(RLIMIT_FSIZE, &_limit);
      // Only the soft limit drops. An ordinary process cannot raise a hard limit again, so lift
      // could not restore that one.
      const rlimit small{.rlim_cur = 1024, .rlim_max = _limit.rlim_max};
      // By default this signal ends the process. Ignored, it lets the write fail with an error
      // instead, and it has to be ignored before the limit applies.
      _signal = std::signal(SIGXFSZ, SIG_IGN);
      setrlimit(RLIMIT_FSIZE, &small);
    } else {
      fs::rename(_file, aside());
      fs::create_directory(_file);
      // With a file in it, the folder cannot be taken away by a plain remove, and snapshot has
      // something to compare.
      rt::writeFileAtomically(_file / "kept", "something of the player's");
    }
    // Taken after the fault is in place, so for a folder it holds the text of the kept file.
    _before = snapshot();
  }
  ~SaveFault() { lift(); }

  /// What is in the file's place: the file's text, or the folder's file.
  std::string snapshot() const {
    return fs::is_directory(_file) ? rt::readFile(_file / "kept") : rt::readFile(_file);
  }
  bool leftAlone() const { return snapshot() == _before; }

  void lift() {
    // Runs once, though a test may call it and the destructor calls it again. A second run would
    // delete the restored save and then look for an aside file that is gone.
    if (!std::exchange(_active, false))
      return;
    if (_fault == Fault::FileSizeLimit) {
      setrlimit(RLIMIT_FSIZE, &_limit);
      std::signal(SIGXFSZ, _signal);
    } else {
      // The folder has to go first, since a file cannot be renamed onto a directory.
      fs::remove_all(_file);
      fs::rename(aside(), _file);
    }
  }

private:
  fs::path aside() const { return fs::path(_file).concat(".aside"); }

  Fault _fault;
  fs::path _file;
  bool _active = true;
  std::string _before;
  rlimit _limit{};
  void (*_signal)(int) = nullptr;
};

bool showsNotice(Player& player) {
  return player.waitFor({.className = "NotSavedScreen"}, 0.5);
}

class FailedSave : public testing::TestWithParam<Fault> {};

INSTANTIATE_TEST_SUITE_P(, FailedSave, testing::Values(Fault::FileSizeLimit, Fault::FolderInPlace),
                         [](const testing::TestParamInfo<Fault>& fault) {
                           return fault.param == Fault::FileSizeLimit ? "FileSizeLimit" : "FolderInPlace";
                         });

TEST_P(FailedSave, IsToldOnceKeepsTheOldFileAndIsMadeGoodAtQuitting) {
  Player player;
  player.plantSavedGame(Mode::Normal, {.points = {{.number = POINT, .miniGame = MiniGame::Puzzle}}});
  player.reachMap(Mode::Normal);
  // Set up only now, so that the game has loaded its save from the intact file.
  SaveFault fault(GetParam(), player);

  player.openPoint(POINT);
  player.winMiniGame();
  ASSERT_TRUE(showsNotice(player));
  EXPECT_TRUE(player.shows({.text = "could not be saved"}));
  EXPECT_TRUE(player.shows({.className = "PointSummary"}));
  player.tapOn({.text = "OK"});
  EXPECT_FALSE(player.shows({.className = "NotSavedScreen"}));

  player.leaveSummary();
  const int stars = player.starsAt(POINT);
  EXPECT_GE(stars, 1);
  player.tapButton("onMenu");
  EXPECT_FALSE(showsNotice(player)) << "told once";
  EXPECT_TRUE(fault.leftAlone());

  // The last save, at quitting, now finds the way free and must bring the stars won earlier to the
  // disk.
  fault.lift();
  player.tapOn({.text = "QUIT"});
  player.wait(0.1);
  ASSERT_FALSE(player.isRunning());
  EXPECT_EQ(player.savedGame(Mode::Normal)["sceneInfo"][POINT - 1]["starsNum"].toInt(), stars);
}

TEST(FailedSaveNotice, ComesAgainOnlyAfterASaveThatWorked) {
  Player player;
  player.plantSavedGame(Mode::Normal, {.points = {{.number = POINT, .miniGame = MiniGame::Puzzle}}});
  // Ends on the menu, where reachMap can start again, so it can be called repeatedly.
  const auto leaveMapForMenu = [&] {
    player.reachMap(Mode::Normal);
    player.tapButton("onMenu");
    const bool told = showsNotice(player);
    if (told)
      player.tapOn({.text = "OK"});
    return told;
  };
  {
    SaveFault fault(Fault::FolderInPlace, player);
    EXPECT_TRUE(leaveMapForMenu());
    EXPECT_FALSE(leaveMapForMenu());
  }
  // The fault ended with its block, so this save works, and the next failure is told again.
  EXPECT_FALSE(leaveMapForMenu());
  SaveFault fault(Fault::FolderInPlace, player);
  EXPECT_TRUE(leaveMapForMenu());
}

} // namespace
} // namespace test
