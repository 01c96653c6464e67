#include "play/player.hpp"
#include "runtime/io/disk.hpp"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

namespace test {
namespace {

constexpr int OLD_MISSION = 20;

/// From now on the process's every call of that number fails as on a broken disk.
bool breakSystemCall(unsigned number) {
  sock_filter steps[] = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                         BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, number, 0, 1),
                         BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
                         BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW)};
  const sock_fprog program{std::size(steps), steps};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

/// A game that stands on the map of a new mission, which the MENU button is about to save.
class InterruptedSave : public testing::Test {
protected:
  InterruptedSave() {
    _player.plantSavedGame(
        Mode::Normal, {.mission = OLD_MISSION,
                       .target = 3,
                       .points = {{.number = 2, .miniGame = SavedMission::MiniGame::Puzzle, .stars = 3}}});
    _player.reachMap(Mode::Normal);
    _player.tapButton("onNextMission");
    _player.wait(1.1);
    _old = rt::readFile(file());
  }

  std::filesystem::path file() const { return _player.dataDir() / "stores" / "Brinmoor1.json"; }

  /// Saves in a copy of this process, once that has been prepared. The copy exits with 0 when the game has
  /// carried on to its menu.
  pid_t saveInCopy(const std::function<bool()>& prepare) {
    const pid_t child = fork();
    if (child != 0)
      return child;
    if (!prepare())
      _exit(UNSUPPORTED);
    _player.tapOn({.name = "onMenu"});
    _exit(_player.shows({.className = "Menu"}) && _player.outbox().errors.empty() ? 0 : 1);
  }

  std::string saveUndisturbed() {
    _player.tapButton("onMenu");
    EXPECT_EQ(_player.savedGame(Mode::Normal)["currentMission"].toInt(), OLD_MISSION + 1);
    return rt::readFile(file());
  }

  static constexpr int UNSUPPORTED = 77;

  Player _player;
  std::string _old;
};

TEST_F(InterruptedSave, KilledAtAnyStepLeavesTheOldGameOrTheNew) {
  const pid_t child = saveInCopy([] { return ptrace(PTRACE_TRACEME, 0, 0, 0) == 0 && raise(SIGSTOP) == 0; });
  // A kill leaves what is on the disk at that moment, so the disk is read before and after each system call.
  std::set<std::string> left;
  int status = 0;
  while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
    left.insert(exists(file()) ? rt::readFile(file()) : "");
    const int signal = WSTOPSIG(status);
    ptrace(PTRACE_SYSCALL, child, 0, signal == SIGTRAP || signal == SIGSTOP ? 0 : signal);
  }
  if (WEXITSTATUS(status) == UNSUPPORTED)
    GTEST_SKIP() << "Processes cannot be traced here.";
  EXPECT_EQ(status, 0);
  EXPECT_EQ(left, (std::set{_old, saveUndisturbed()}));
}

TEST_F(InterruptedSave, FailedAtAnyStepLeavesTheOldGameAndPlaysOn) {
  std::map<std::string, std::function<bool()>> faults{{"write", [] { return breakSystemCall(SYS_write); }},
                                                      {"sync", [] { return breakSystemCall(SYS_fsync); }},
                                                      {"rename", [] {
#ifdef SYS_rename
                                                         breakSystemCall(SYS_rename);
#endif
                                                         return breakSystemCall(SYS_renameat) &&
                                                                breakSystemCall(SYS_renameat2);
                                                       }}};
  faults["disk full half way"] = [this] {
    const rlimit size{_old.size() / 2, _old.size() / 2};
    return signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &size) == 0;
  };
  for (const auto& [step, fault] : faults) {
    int status = 0;
    waitpid(saveInCopy(fault), &status, 0);
    if (WEXITSTATUS(status) == UNSUPPORTED)
      GTEST_SKIP() << "System calls cannot be made to fail here.";
    EXPECT_EQ(status, 0) << step;
    EXPECT_EQ(rt::readFile(file()), _old) << step;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file().parent_path()), {}), 1) << step;
  }
  saveUndisturbed();
}

} // namespace
} // namespace test
