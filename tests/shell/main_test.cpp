#include "runtime/io/disk.hpp"
#include "support/temp_dir.hpp"
#include "support/virtual_screen.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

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
