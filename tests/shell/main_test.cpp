#include "runtime/core/environment.hpp"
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

/// The lines of a program's output besides the shell's log of its start-up.
std::vector<std::string> saidBesidesStartUp(const std::filesystem::path& output) {
  std::vector<std::string> said = rt::split(rt::readFile(output), "\n");
  std::erase_if(said,
                [](const std::string& line) { return line.empty() || line.starts_with("QVGameWrapper: "); });
  return said;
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

TEST(CommandLine, ShortOfMemoryAtTheStartItSaysSoInOneLine) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves.";
#endif
  const test::TempDir folder;
  // A descriptor that a process of that size cannot hold, and that takes no room on the disk.
  const auto descriptor = folder.path() / "large.xml";
  rt::writeFileAtomically(descriptor, "");
  std::filesystem::resize_file(descriptor, 200 << 20);
  test::Process run({"prlimit", "--as=" + std::to_string(200 << 20), program(), "--descriptor", descriptor,
                     "--data-dir", folder.path()},
                    folder.path() / "said");
  EXPECT_EQ(run.wait(), EXIT_FAILURE);
  EXPECT_EQ(rt::readFile(folder.path() / "said"), "brinmoor: out of memory\n");
}

TEST(CommandLine, ShortOfMemoryInAHandlerItEndsSayingSo) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves.";
#endif
  const test::TempDir folder;
  // Saved games that the game reads once the host is ready, which a process of that size cannot hold.
  create_directory(folder.path() / "stores");
  for (const char* store : {"Brinmoor0.json", "Brinmoor1.json"}) {
    rt::writeFileAtomically(folder.path() / "stores" / store, "");
    std::filesystem::resize_file(folder.path() / "stores" / store, 250 << 20);
  }
  const test::VirtualScreen screen{1024, 600};
  // A game that plays on is stopped, since it would never end.
  test::Process run(screen.here({"timeout", "30", "prlimit", "--as=" + std::to_string(400 << 20), program(),
                                 "--data-dir", folder.path()}),
                    folder.path() / "said");
  EXPECT_EQ(run.wait(), EXIT_FAILURE);
  EXPECT_THAT(saidBesidesStartUp(folder.path() / "said"), testing::ElementsAre("brinmoor: out of memory"));
}

TEST(CommandLine, APackageWithoutItsFacesEndsTheGameNamingTheFile) {
  const test::TempDir folder;
  const auto stray = folder.path() / "bin" / "brinmoor";
  create_directory(stray.parent_path());
  copy_file(program(), stray);
  const auto package = folder.path() / "share/brinmoor";
  create_directories(package / "fonts");
  for (const auto& entry : std::filesystem::directory_iterator(rt::Environment::findPackage()))
    if (entry.path().filename() != "fonts")
      std::filesystem::create_symlink(entry.path(), package / entry.path().filename());
  copy_file(rt::Environment::findPackage() / "fonts/faces.xml", package / "fonts/faces.xml");

  const test::VirtualScreen screen{1024, 600};
  const std::string libraries = program().parent_path().parent_path() / "lib";
  struct Damage {
    const char* content;
    /// The one face file that gets the content, or every one.
    std::string_view only;
    const char* complaint;
  };
  // The game's captions are first laid out in its handler of the host's readiness, which must not take the
  // error for one of its own.
  for (const auto& [content, only, complaint] : {Damage{"", "", "is missing from the package"},
                                                 {"<html>", "", "is damaged"},
                                                 {"<html>", "Vollkorn-Bold.ttf", "is damaged"}}) {
    if (*content)
      for (const auto& entry :
           std::filesystem::directory_iterator(rt::Environment::findPackage() / "fonts")) {
        const auto name = entry.path().filename();
        if (entry.path().extension() == ".xml")
          continue;
        if (only.empty() || name == only)
          rt::writeFileAtomically(package / "fonts" / name, content);
        else
          copy_file(entry.path(), package / "fonts" / name,
                    std::filesystem::copy_options::overwrite_existing);
      }
    // A game that plays on is stopped, since it would never end.
    test::Process run(screen.here({"timeout", "30", "env", "LD_LIBRARY_PATH=" + libraries, stray,
                                   "--data-dir", folder.path()}),
                      folder.path() / "said");
    EXPECT_EQ(run.wait(), EXIT_FAILURE) << complaint << " " << only;
    EXPECT_THAT(saidBesidesStartUp(folder.path() / "said"),
                testing::ElementsAre(testing::MatchesRegex(
                    fmt::format("brinmoor: The face file {}/fonts/{} .*{}.*", package.string(),
                                only.empty() ? "[^ /]+" : only, complaint))));
  }
}

} // namespace
