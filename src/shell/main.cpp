/*
 * Starts the desktop program. `main` parses the command line and passes it to `run`, which fills
 * in the runtime's options and gives the runtime a callback that launches the shell. Failures on
 * the way travel as exceptions to `main`, which reports them on standard error and turns them into
 * an exit status.
 */
#include "runtime/core/runtime.hpp"
#include "runtime/io/disk.hpp"
#include "runtime/platform/desktop.hpp"
#include "shell/launch.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdio>

namespace {

// Sets a mistake in the command line apart from a failure while running, which ends with
// `EXIT_FAILURE`.
constexpr int EXIT_USAGE = 2;

struct CommandLine {
  std::string descriptor;
  std::string dataDir;
  std::string renderer = "auto";
  std::vector<std::string> arguments;
};

// Serves both as the check on `--renderer` and as the lookup in `run`, so a name added here is
// accepted and understood at once.
const std::map<std::string, rt::RendererChoice> RENDERERS{
    {"auto", rt::RendererChoice::Auto}, {"gpu", rt::RendererChoice::Gpu}, {"cpu", rt::RendererChoice::Cpu}};

void declareOptions(CLI::App& app, CommandLine& line) {
  app.set_version_flag("--version", "Brinmoor " BRINMOOR_VERSION);
  app.add_option("--descriptor", line.descriptor,
                 "The settings and services to run with (default: the player's)")
      ->type_name("FILE");
  app.add_option("--data-dir", line.dataDir, "Where saved data lies (default: $XDG_DATA_HOME/brinmoor)")
      ->type_name("DIR");
  app.add_option("--renderer", line.renderer, "How to draw (default: auto)")->check(CLI::IsMember(RENDERERS));
  app.add_option("arguments", line.arguments, "Handed to the application as its invocation");
}

/// A line on standard error, which may have no reader. Paths and messages in it may come from outside.
void say(const std::string& line) {
  // The line break is added after the escaping, which would otherwise alter it as well.
  const std::string text = "brinmoor: " + rt::escapeControls(line) + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
}

std::filesystem::path prepareDataDir(const std::string& given) {
  const auto folder = given.empty() ? rt::Environment::defaultDataDir() : std::filesystem::absolute(given);
  std::error_code error;
  // A folder that exists already is no error.
  std::filesystem::create_directories(folder, error);
  if (error)
    throw rt::Error(fmt::format("cannot use the data folder {}: {}", folder.string(), error.message()));
  // A second copy would save over the first one's progress.
  const rt::RunLock lock = rt::lockForTheRun(folder / "lock");
  if (lock.state == rt::RunLock::State::HeldByAnother)
    throw rt::Error(fmt::format("another copy of the game is using the data folder {}", folder.string()));
  // A lock that cannot be had at all is only reported, and play goes on. One that another copy
  // holds ends the start, above.
  if (lock.state == rt::RunLock::State::Unavailable)
    say(fmt::format("playing on without the lock of the data folder, which keeps out a second copy: {}",
                    lock.reason));
  return folder;
}

void run(const CommandLine& line) {
  // `at` finds its entry, since the option is checked against the same map and the default "auto"
  // is in it.
  rt::DesktopOptions options{.renderer = RENDERERS.at(line.renderer),
                             .title = "Brinmoor",
                             .icon = "icon",
                             .arguments = line.arguments};
  rt::Environment& environment = options.environment;
  environment.packageDir = rt::Environment::findPackage();
  environment.descriptor =
      rt::Descriptor::read(line.descriptor.empty() ? environment.packageDir / shell::DEFAULT_DESCRIPTOR
                                                   : std::filesystem::path(line.descriptor));
  // Comes after the descriptor is read, so an unreadable descriptor ends the start before a data
  // folder is created or locked.
  environment.dataDir = prepareDataDir(line.dataDir);
  // `environment` refers into `options`, so it must not be used after this move. In the callback
  // the extensions go first, so that the shell finds them when it starts.
  rt::runOnDesktop(std::move(options), [] {
    shell::installDesktopExtensions();
    shell::launch();
  });
}

int fail(const std::exception& error, int status) {
  say(error.what());
  return status;
}

} // namespace

int main(int argc, char** argv) {
  rt::keepFailedWritesFromEndingTheProcess();
  CLI::App app("Brinmoor, an underwater hidden-object adventure.", "brinmoor");
  CommandLine line;
  try {
    declareOptions(app, line);
    app.parse(argc, argv);
    run(line);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    // Asking for the help or the version arrives as an exception too. `CLI::Success` derives from
    // `CLI::ParseError`, so it has to be caught first, or such a request would end as a usage
    // error.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    return fail(error, EXIT_USAGE);
  } catch (const std::bad_alloc&) {
    say("out of memory");
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    return fail(error, EXIT_FAILURE);
  }
}
