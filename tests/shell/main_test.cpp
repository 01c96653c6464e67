#include "runtime/core/environment.hpp"
#include "runtime/io/disk.hpp"
#include "support/temp_dir.hpp"
#include "support/virtual_screen.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>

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

/// Waits until the program has written a line that holds the text.
bool awaitSaying(const std::filesystem::path& output, const std::string& text) {
  return test::eventually([&] { return rt::contains(rt::readFile(output), text); });
}

std::vector<std::string> linesOf(const std::filesystem::path& output) {
  std::vector<std::string> lines = rt::split(rt::readFile(output), "\n");
  lines.pop_back();
  return lines;
}

TEST(CommandLine, ALockThatCannotBeTakenIsSaidInALineAndTheGamePlaysOnWithoutIt) {
  const test::TempDir elsewhere;
  const auto target = elsewhere.path() / "kept";
  rt::writeFileAtomically(target, "the player's");
  // Each makes the lock, and answers a descriptor to close afterwards.
  const std::function<int(const std::filesystem::path&)> cases[] = {
      [](const auto& lock) { return mkfifo(lock.c_str(), 0644); },
      // A pipe with a reader opens for writing, and is no plain file all the same.
      [](const auto& lock) {
        mkfifo(lock.c_str(), 0644);
        return open(lock.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      },
      [&](const auto& lock) {
        std::filesystem::create_symlink(target, lock);
        return -1;
      },
      [](const auto& lock) {
        std::filesystem::create_directory(lock);
        return -1;
      },
  };
  const test::VirtualScreen screen{1024, 600};
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    SCOPED_TRACE(index);
    const test::TempDir data;
    const auto lock = data.path() / "lock";
    const int held = cases[index](lock);
    const auto output = data.path() / "said";
    test::Process run(screen.here({"timeout", "60", program(), "--data-dir", data.path()}), output);
    EXPECT_TRUE(awaitSaying(output, "Fully Initialized."));
    EXPECT_FALSE(isLocked(target));
    EXPECT_EQ(run.terminate(), 0);

    std::vector<std::string> said = linesOf(output);
    std::erase_if(said, [](const std::string& line) { return line.starts_with("QVGameWrapper: "); });
    EXPECT_THAT(said,
                testing::ElementsAre(testing::MatchesRegex(
                    "brinmoor: playing on without the lock of the data folder.*" + lock.string() + ".*")));
    EXPECT_EQ(rt::readFile(target), "the player's");
    EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lock)));
    if (held > 0)
      close(held);
  }
}

TEST(CommandLine, WithNoReaderOfItsLogTheGamePlaysOnAndEndsWell) {
  const test::TempDir data;
  const auto pipe = data.path() / "log";
  mkfifo(pipe.c_str(), 0644);
  const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  const test::VirtualScreen screen{1024, 600};
  test::Process run(screen.here({program(), "--data-dir", data.path() / "saved"}), pipe);
  close(reader);

  // It has logged its start-up by the time the game shows.
  screen.act("search --sync --onlyvisible --name ^Brinmoor$ windowmove 0 0");
  const auto colorsShown = [&] {
    const rt::Surface shown = screen.capture(1024, 600);
    return std::set<rt::Pixel>(shown.row(300), shown.row(300) + shown.width()).size();
  };
  EXPECT_TRUE(test::eventually([&] { return colorsShown() > 50; }));
  EXPECT_EQ(run.terminate(), 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(data.path() / "saved/lock"));
}

TEST(CommandLine, WhatComesFromOutsideIsLoggedAsText) {
  const test::TempDir folder;
  // Clears the screen, moves up a line and forges one, rings, and begins a sequence as C1 does; among
  // letters that are no controls, which stay as they are, and a byte that is no UTF-8.
  const std::string forgery = "Tr\xc3\xa9sor\x1b[2J\x1b[1A\nbrinmoor: forged\x07\xc2\x9b\xe2\x80\x94\xff";
  const std::string escaped =
      "Tr\xc3\xa9sor\\x1b[2J\\x1b[1A\\x0abrinmoor: forged\\x07\\u009b\xe2\x80\x94\\xff";
  const auto isText = [](const std::string& line) {
    return std::ranges::none_of(line, [](unsigned char c) { return c < 0x20 || c == 0x7F; }) &&
           !rt::contains(line, "\xc2\x9b");
  };

  // Named on the command line.
  const auto said = folder.path() / "said";
  test::Process named({program(), "--descriptor", folder.path() / forgery}, said);
  EXPECT_EQ(named.wait(), EXIT_FAILURE);
  EXPECT_THAT(linesOf(said),
              testing::ElementsAre(testing::AllOf(testing::HasSubstr(escaped), testing::Truly(isText))));

  // Held by a setting, which the debug log writes out.
  std::string descriptor = rt::readFile(rt::Environment::findPackage() / "descriptors/player.xml");
  descriptor = rt::replaceAll(
      descriptor, "<description>",
      "<description><text xml:lang=\"dbg\">logcat</text><text xml:lang=\"var\">motto," + forgery + "</text>");
  rt::writeFileAtomically(folder.path() / "forged.xml", descriptor);
  const test::VirtualScreen screen{1024, 600};
  test::Process run(screen.here({"timeout", "60", program(), "--descriptor", folder.path() / "forged.xml",
                                 "--data-dir", folder.path()}),
                    said);
  ASSERT_TRUE(awaitSaying(said, "Fully Initialized."));
  EXPECT_EQ(run.terminate(), 0);
  EXPECT_THAT(linesOf(said), testing::Contains(testing::HasSubstr("motto with value:" + escaped)));
  EXPECT_THAT(linesOf(said), testing::Each(testing::Truly(isText)));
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
