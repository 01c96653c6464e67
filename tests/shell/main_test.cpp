#include "runtime/io/disk.hpp"
#include "support/temp_dir.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

namespace {

TEST(CommandLine, BadInputGetsOneLineAndAFailingStatus) {
  const test::TempDir folder;
  const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "brinmoor";
  rt::writeFileAtomically(folder.path() / "broken.xml", "<application>");
  for (const auto& [arguments, complaint] :
       std::map<std::string, std::string>{{"--nonsense", "--nonsense"},
                                          {"--renderer wet", "wet"},
                                          {"--descriptor absent.xml", "absent.xml"},
                                          {"--descriptor broken.xml", "broken.xml"},
                                          {"--data-dir broken.xml", "data folder"}}) {
    const int status = std::system(
        fmt::format("cd '{}' && '{}' {} 2> said", folder.path().string(), program.string(), arguments)
            .c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << arguments;
    EXPECT_THAT(rt::readFile(folder.path() / "said"),
                testing::MatchesRegex("brinmoor: [^\n]*" + complaint + "[^\n]*\n"));
  }
}

} // namespace
