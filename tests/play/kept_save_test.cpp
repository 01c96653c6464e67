/*
 * Checks that a saved game which cannot be read, is damaged or is reached through a link does not
 * get lost. Each test starts from a Device, where an earlier sitting has saved a Normal game, then
 * tampers with the file and starts a new Player on the same data folder. The game reads the save
 * when the mode is chosen and writes it on the way back to the menu, so the tests go round that
 * loop and compare the file with the bytes the Device remembers. The folder listings show whether
 * a write left a stray file behind.
 */
#include "play/player.hpp"
#include "runtime/io/disk.hpp"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <set>

namespace test {
namespace {

namespace fs = std::filesystem;

const SavedMission EARNED{.mission = 20,
                          .points = {{.number = 3, .miniGame = SavedMission::MiniGame::Puzzle, .stars = 2},
                                     {.number = 8, .stars = 1}}};

/// A device on which an earlier sitting saved a game in Normal mode.
class Device {
public:
  Device() {
    // This player ends with the constructor, so it is gone before a test starts its own on the
    // same folder.
    Player earlier({.dataDir = dataDir()}, false);
    earlier.plantSavedGame(Mode::Normal, EARNED);
    _earned = rt::readFile(file());
  }

  fs::path dataDir() const { return _folder.path() / "data"; }
  fs::path stores() const { return dataDir() / "stores"; }
  fs::path file() const { return stores() / "Brinmoor1.json"; }
  fs::path copy() const { return stores() / "Brinmoor1.json.damaged"; }
  /// A folder outside the data folder, as on another drive.
  fs::path elsewhere() const { return _folder.path() / "elsewhere"; }
  const std::string& earned() const { return _earned; }

  /// The names in a folder, which shows any file that a write left behind.
  static std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.insert(entry.path().filename().string());
    return names;
  }

private:
  TempDir _folder;
  std::string _earned;
};

bool tellsNotLoaded(Player& player) {
  // A false answer means that no such screen came up within half a second.
  return player.waitFor({.className = "NotLoadedScreen"}, 0.5);
}

bool tellsNotSaved(Player& player) {
  return player.waitFor({.className = "NotSavedScreen"}, 0.5);
}

/// Takes away the right to read a file, even from root: the thread sets aside its power to override
/// permissions for as long as this lasts.
class NoPermission {
public:
  explicit NoPermission(fs::path file) : _file(std::move(file)) {
    fs::permissions(_file, fs::perms::none);
    // The two powers are numbered below 32, so both bits lie in the first of the two data words.
    // Only the effective set is lowered; the permitted set keeps them, which lets lift() raise
    // them again.
    syscall(SYS_capget, &_header, _before);
    std::ranges::copy(_before, _lowered);
    _lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
    // Where the call fails or the file can still be opened, the fault has no effect and the test
    // skips itself.
    _works = syscall(SYS_capset, &_header, _lowered) == 0 && !canRead();
  }
  ~NoPermission() { lift(); }
  NoPermission(const NoPermission&) = delete;
  NoPermission& operator=(const NoPermission&) = delete;

  bool works() const { return _works; }
  void lift() {
    // The test may lift the fault early and the destructor lifts it again, so only the first call
    // acts.
    if (!std::exchange(_active, false))
      return;
    syscall(SYS_capset, &_header, _before);
    fs::permissions(_file, fs::perms::owner_read | fs::perms::owner_write);
  }

private:
  bool canRead() const {
    const int descriptor = ::open(_file.c_str(), O_RDONLY);
    return descriptor >= 0 && close(descriptor) == 0;
  }

  fs::path _file;
  __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct _before[2]{};
  __user_cap_data_struct _lowered[2]{};
  bool _works = false;
  bool _active = true;
};

/// From the menu to the map of Normal mode. Answers whether the player was told that the saved game could
/// not be read.
bool chooseNormal(Player& player) {
  player.tapOn({.text = "PLAY"});
  player.tapButton("StoryMode");
  const bool told = tellsNotLoaded(player);
  if (told) {
    EXPECT_TRUE(player.shows({.text = "could not be read"}));
    // The message has to be closed before the map can be reached.
    player.tapOn({.text = "OK"});
  }
  player.dismissDialogue();
  player.dismissTutorials();
  player.awaitMap();
  return told;
}

std::vector<int> earnedPoints() {
  std::vector<int> points;
  for (const SavedMission::Point& point : EARNED.points)
    points.push_back(point.number);
  return points;
}

TEST(UnreadableSave, IsLeftAsItIsToldOnceAndReadAgainAtTheNextChoice) {
  const Device device;
  NoPermission fault(device.file());
  if (!fault.works())
    GTEST_SKIP() << "Files cannot be made unreadable here.";
  Player player({.dataDir = device.dataDir()});
  player.passSplash();

  ASSERT_TRUE(chooseNormal(player));
  EXPECT_TRUE(player.logged("Brinmoor1.json cannot be read"));
  EXPECT_NE(player.mapPoints(), earnedPoints());
  // Going to the menu would normally save. Here the game holds a fresh start, not the player's
  // progress, so the file has to stay untouched, and a second message would only repeat the first.
  player.tapButton("onMenu");
  EXPECT_FALSE(tellsNotSaved(player)) << "told already";
  EXPECT_FALSE(chooseNormal(player)) << "told once";
  // The save can be read once more, but what the game holds did not come from it.
  fault.lift();
  player.tapButton("onMenu");
  // Although the file could be written by now, saving would replace the earned progress with the
  // fresh start. Only a new choice of the mode reads it again.
  EXPECT_EQ(rt::readFile(device.file()), device.earned());
  EXPECT_EQ(Device::namesIn(device.stores()), std::set<std::string>{"Brinmoor1.json"});

  EXPECT_FALSE(chooseNormal(player));
  EXPECT_EQ(player.mapPoints(), earnedPoints());
  player.tapButton("onMenu");
  EXPECT_FALSE(tellsNotSaved(player));
  // Having been read properly, the save is written again: the bytes differ from the earlier
  // sitting's, but the mission is still 20.
  EXPECT_NE(rt::readFile(device.file()), device.earned()) << "saved";
  EXPECT_EQ(player.savedGame(Mode::Normal)["currentMission"].toInt(), EARNED.mission);
}

/// How the saved game is damaged; each is far larger than a save, so that a full disk can take a save
/// and not the copy.
enum class Damage { DoesNotParse, Unusable };

class DamagedSave : public testing::TestWithParam<Damage> {};

INSTANTIATE_TEST_SUITE_P(, DamagedSave, testing::Values(Damage::DoesNotParse, Damage::Unusable),
                         [](const testing::TestParamInfo<Damage>& damage) {
                           return damage.param == Damage::DoesNotParse ? "DoesNotParse" : "Unusable";
                         });

TEST_P(DamagedSave, IsReplacedOnlyOnceItsCopyIsOnTheDisk) {
  const Device device;
  rt::Record stored = rt::Value::fromJson(device.earned()).record();
  rt::Record record = stored["saveData"].record();
  // 64 KiB of padding takes the file well over the 16 KiB limit set below, while a save without it
  // fits.
  record.set("padding", std::string(64 << 10, 'x'));
  record.set("stsrsToComplete", 99);
  stored.set("saveData", record);
  std::string damaged = rt::Value(stored).toJson();
  // Without its last character the text is no longer whole JSON. In the other case it parses, and
  // the fault lies in what the record holds.
  if (GetParam() == Damage::DoesNotParse)
    damaged.pop_back();
  rt::writeFileAtomically(device.file(), damaged);

  Player player({.dataDir = device.dataDir()});
  player.passSplash();
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // As on a disk with room for a save and not for the copy.
  const rlimit full{.rlim_cur = 16 << 10, .rlim_max = before.rlim_max};
  // A write past the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
  // leaves the write to fail with an error that the game can handle. Only the soft limit is
  // lowered, so it can be raised again afterwards.
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);

  player.reachMap(Mode::Normal);
  player.tapButton("onMenu");
  // The copy does not fit, so the new save must not go ahead although it would fit: the damaged
  // file is still the only one. No partial copy may stay either.
  EXPECT_TRUE(tellsNotSaved(player));
  EXPECT_EQ(rt::readFile(device.file()), damaged);
  EXPECT_FALSE(exists(device.copy()));
  EXPECT_TRUE(player.logged("is not replaced until it can"));

  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, signal);
  player.tapOn({.text = "OK"});
  // With room again, quitting makes another attempt: the damaged bytes go to the copy and a new
  // game, at mission 0, takes the save's place.
  player.tapOn({.text = "QUIT"});
  player.wait(0.1);
  ASSERT_FALSE(player.isRunning());
  EXPECT_EQ(rt::readFile(device.copy()), damaged);
  EXPECT_EQ(player.savedGame(Mode::Normal)["currentMission"].toInt(), 0);
  EXPECT_EQ(Device::namesIn(device.stores()),
            (std::set<std::string>{"Brinmoor1.json", "Brinmoor1.json.damaged"}));
}

TEST(LinkedSave, IsWrittenIntoItsTargetAndTheLinkStays) {
  const Device device;
  const fs::path target = device.elsewhere() / "normal.json";
  fs::create_directories(device.elsewhere());
  // Both folders lie in the same temporary folder, so a rename is enough to move the save.
  fs::rename(device.file(), target);
  fs::create_symlink(target, device.file());

  Player player({.dataDir = device.dataDir()});
  player.reachMap(Mode::Normal);
  EXPECT_EQ(player.mapPoints(), earnedPoints());
  player.tapButton("onMenu");
  EXPECT_FALSE(tellsNotSaved(player));

  // Writing a new file and renaming it over the save's path would put a plain file where the link
  // was. The link must stay, with the new save in its target and no temporary file in either
  // folder.
  ASSERT_TRUE(fs::is_symlink(device.file()));
  EXPECT_EQ(fs::read_symlink(device.file()), target);
  EXPECT_NE(rt::readFile(target), device.earned()) << "saved there";
  EXPECT_EQ(player.savedGame(Mode::Normal)["currentMission"].toInt(), EARNED.mission);
  EXPECT_EQ(Device::namesIn(device.elsewhere()), std::set<std::string>{"normal.json"});
  EXPECT_EQ(Device::namesIn(device.stores()), std::set<std::string>{"Brinmoor1.json"});
}

TEST(LinkedSave, ThatLeadsNowhereIsKeptAndReadOnceItsTargetIsBack) {
  const Device device;
  const fs::path target = device.elsewhere() / "normal.json";
  fs::remove(device.file());
  // The target and its folder do not exist, as when a drive is not connected. The game must treat
  // this as a save it cannot read, not as a missing one that it may start anew.
  fs::create_symlink(target, device.file());

  Player player({.dataDir = device.dataDir()});
  player.passSplash();
  ASSERT_TRUE(chooseNormal(player));
  EXPECT_TRUE(player.logged("It is a link to " + target.string()));
  player.tapButton("onMenu");
  EXPECT_FALSE(tellsNotSaved(player));
  // Nothing was saved: the link is unchanged, and no folder was made where the drive should be.
  EXPECT_EQ(fs::read_symlink(device.file()), target);
  EXPECT_FALSE(exists(device.elsewhere()));

  // The drive is back.
  rt::writeFileAtomically(target, device.earned());
  // The mode is chosen again in the same sitting, and this time the save is read through the link,
  // without a message.
  EXPECT_FALSE(chooseNormal(player));
  EXPECT_EQ(player.mapPoints(), earnedPoints());
  player.tapButton("onMenu");
  EXPECT_EQ(fs::read_symlink(device.file()), target);
  EXPECT_NE(rt::readFile(target), device.earned()) << "saved there";
}

} // namespace
} // namespace test
