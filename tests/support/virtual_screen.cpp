/*
 * Runs programs in a private X server and reads back what they draw. The screen's constructor
 * starts Xvfb as a child process and polls its log until a display number appears. Commands are
 * then prefixed with that display, and captures are read from the file in which the server keeps
 * its screen. Log, screen file and server share one temporary folder, which is declared before the
 * process and so outlives it.
 */
#include "support/virtual_screen.hpp"

#include "runtime/core/error.hpp"
#include "runtime/io/disk.hpp"

#include <arpa/inet.h>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 60s;

/// The server keeps its screen in a file in the XWD format: these 32-bit fields, a palette, the pixels.
enum XwdField { HEADER_SIZE = 0, BYTES_PER_LINE = 12, COLOR_COUNT = 19 };
constexpr std::size_t XWD_COLOR_SIZE = 12;

// The fields are big-endian, hence `ntohl`. BYTES_PER_LINE, field 12, is read from byte 48.
std::size_t fieldOf(const rt::Bytes& dump, XwdField field) {
  std::uint32_t value = 0;
  std::memcpy(&value, dump.data() + field * sizeof value, sizeof value);
  return ntohl(value);
}

} // namespace

Process::Process(const std::vector<std::string>& command, const std::filesystem::path& output) {
  std::vector<char*> arguments;
  for (const std::string& word : command)
    arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  // Must follow the redirection above: standard error joins whatever standard output points to at
  // this moment.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const int failure = posix_spawnp(&_id, arguments.front(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0)
    throw rt::Error(fmt::format("Cannot run {}: {}", command.front(), std::strerror(failure)));
}

Process::~Process() {
  terminate();
}

// Clearing `_id` as it is read makes a second call answer -1 at once, and keeps `terminate` from
// signalling a number that the system may since have given to another process.
int Process::wait() {
  int status = 0;
  if (_id == 0 || waitpid(std::exchange(_id, 0), &status, 0) < 0)
    return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::terminate(int signal) {
  if (_id != 0)
    kill(_id, signal);
  return wait();
}

// `-displayfd 1` has the server choose a free display and write its number to standard output,
// which is the log that `isReady` searches.
VirtualScreen::VirtualScreen(int width, int height)
    : _server({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-nolisten", "tcp", "-fbdir",
               _folder.path(), "-screen", "0", fmt::format("{}x{}x24", width, height)},
              _folder.path() / "server.log") {
  const auto isReady = [this] {
    for (const std::string& line : rt::split(rt::readFile(_folder.path() / "server.log"), "\n"))
      if (rt::parseNumber(line))
        _display = ":" + line;
    return !_display.empty();
  };
  if (!eventually(isReady))
    throw rt::Error("Xvfb did not start: " + rt::readFile(_folder.path() / "server.log"));
}

std::vector<std::string> VirtualScreen::here(std::vector<std::string> command) const {
  // The display's and the graphics driver's libraries never free some of what they take.
  command.insert(command.begin(), {"env", "DISPLAY=" + _display, "SDL_VIDEODRIVER=x11",
                                   "SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=detect_leaks=0"});
  return command;
}

// The words are split at blanks, so no single argument can hold one. `timeout` ends a hanging
// xdotool with a non-zero status, which throws here like any other failure.
void VirtualScreen::act(const std::string& words) const {
  const auto log = _folder.path() / "xdotool.log";
  if (Process(here(rt::split(fmt::format("timeout {} xdotool {}", PATIENCE.count(), words), " ")), log)
          .wait() != 0)
    throw rt::Error(fmt::format("xdotool {} failed: {}", words, rt::readFile(log)));
}

rt::Surface VirtualScreen::capture(int width, int height) const {
  const rt::Bytes dump = rt::readFile(_folder.path() / "Xvfb_screen0");
  // With a header of 160 bytes and 256 colours, the pixels begin at 160 + 256 * 12 = 3232. Rows
  // are copied one by one because the screen's may be longer than the surface's; the size asked
  // for must fit the screen.
  const char* pixels = dump.data() + fieldOf(dump, HEADER_SIZE) + fieldOf(dump, COLOR_COUNT) * XWD_COLOR_SIZE;
  rt::Surface shown(width, height);
  for (int y = 0; y < height; ++y)
    std::memcpy(shown.row(y), pixels + y * fieldOf(dump, BYTES_PER_LINE), shown.stride());
  return shown;
}

bool eventually(const std::function<bool()>& condition) {
  // The condition is tested before the clock, so it runs at least once, and once more after the
  // last sleep.
  for (const auto end = std::chrono::steady_clock::now() + PATIENCE; !condition();
       std::this_thread::sleep_for(50ms))
    if (std::chrono::steady_clock::now() > end)
      return false;
  return true;
}

} // namespace test
