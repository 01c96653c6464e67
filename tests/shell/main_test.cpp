#include "runtime/io/disk.hpp"
#include "support/temp_dir.hpp"
#include "support/virtual_screen.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>

namespace {

/// The executable beside this test binary.
std::filesystem::path program() {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("brinmoor");
}

TEST(CommandLine, BadInputGetsOneLineAndAFailingStatus) {
  const test::TempDir folder;
  rt::writeFileAtomically(folder.path() / "broken.xml", "<application>");
  for (const auto& [arguments, complaint] :
       std::map<std::string, std::string>{{"--nonsense", "--nonsense"},
                                          {"--renderer wet", "wet"},
                                          {"--descriptor absent.xml", "absent.xml"},
                                          {"--descriptor broken.xml", "broken.xml"},
                                          {"--data-dir broken.xml", "data folder"}}) {
    const int status = std::system(
        fmt::format("cd '{}' && '{}' {} 2> said", folder.path().string(), program().string(), arguments)
            .c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << arguments;
    EXPECT_THAT(rt::readFile(folder.path() / "said"),
                testing::MatchesRegex("brinmoor: [^\n]*" + complaint + "[^\n]*\n"));
  }
}

/// Whether a process holds the lock of the file, as the system lists the locks.
bool isLocked(const std::filesystem::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0)
    return false;
  const std::string inode = fmt::format(":{} ", status.st_ino);
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);)
    if (line.find("FLOCK") != std::string::npos && line.find(inode) != std::string::npos)
      return true;
  return false;
}

TEST(CommandLine, ASecondCopyOnTheSameDataFolderSaysSoAndTheFirstPlaysOn) {
  const test::TempDir data;
  const test::TempDir logs;
  const test::VirtualScreen screen{1024, 600};
  test::Process first(screen.here({program(), "--data-dir", data.path()}), logs.path() / "first");
  ASSERT_TRUE(test::eventually([&] { return isLocked(data.path() / "lock"); }));

  // A second copy that plays on is stopped, since it would never end.
  test::Process second(screen.here({"timeout", "20", program(), "--data-dir", data.path()}),
                       logs.path() / "said");
  EXPECT_EQ(second.wait(), EXIT_FAILURE);
  EXPECT_THAT(rt::readFile(logs.path() / "said"),
              testing::MatchesRegex("brinmoor: another copy [^\n]*" + data.path().string() + "\n"));
  EXPECT_TRUE(isLocked(data.path() / "lock"));
  EXPECT_EQ(first.terminate(), 0);
}

TEST(CommandLine, AMissingDisplayOrPackageGetsOneLineAndAFailingStatus) {
  const test::TempDir folder;
  const auto stray = folder.path() / "bin" / "brinmoor";
  create_directory(stray.parent_path());
  copy_file(program(), stray);
  const std::string libraries = program().parent_path().parent_path() / "lib";

  for (const auto& [file, complaint] : {std::pair{program(), "no display"}, {stray, "package is missing"}}) {
    test::Process run({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                       "LD_LIBRARY_PATH=" + libraries, file, "--data-dir", folder.path()},
                      folder.path() / "said");
    EXPECT_EQ(run.wait(), EXIT_FAILURE);
    EXPECT_THAT(rt::readFile(folder.path() / "said"),
                testing::MatchesRegex(fmt::format("brinmoor: [^\n]*{}[^\n]*\n", complaint)));
  }
}

} // namespace
