/*
 * Serves the command language over standard input and output. The options become a harness, the
 * application is launched in it, and then each input line gets one line of JSON until the input
 * ends. An exception during the setup ends the program with a message on the error stream, whereas
 * a failed command merely yields an error reply and the loop goes on.
 */
#include "commands.hpp"

#include "runtime/io/disk.hpp"
#include "shell/launch.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr double LONGEST_SIDE = 8192;

struct Options {
  std::string descriptor;
  std::string dataDir;
  // The fixed default makes runs without `--seed` start from the same seed.
  std::uint64_t seed = 1;
  std::string size;
  std::string extensions;
};

// A side that is no number counts as 0 and so fails the lower bound: `1024xabc` is refused. The
// count is tested first, because the minimum of an empty range is undefined.
rt::Size parseSize(const std::string& text) {
  std::vector<double> sides;
  for (const std::string& side : rt::split(text, "x"))
    sides.push_back(rt::parseNumber(side).value_or(0));
  if (sides.size() != 2 || std::ranges::min(sides) < 1 || std::ranges::max(sides) > LONGEST_SIDE)
    throw rt::Error("--size must be like 1024x600");
  return {sides[0], sides[1]};
}

// Expects an object of objects, from extension id to call name to answer. Entries are checked as
// they are installed, so those before a bad one are already in place when it throws.
void installExtensions(drive::Harness& harness, const std::string& file) {
  const rt::Value extensions = rt::Value::fromJson(rt::readFile(file));
  if (!extensions.isRecord())
    throw rt::Error("--extensions must name a JSON object of extensions");
  for (const auto& [id, answers] : extensions.record()) {
    if (!answers.isRecord())
      throw rt::Error("--extensions must give " + id + " an object of answers");
    harness.installExtension(id, answers.record());
  }
}

void serveCommands(const Options& options) {
  const auto package = rt::Environment::findPackage();
  const auto descriptor = options.descriptor.empty() ? package / shell::DEFAULT_DESCRIPTOR
                                                     : std::filesystem::path(options.descriptor);
  std::filesystem::create_directories(options.dataDir);
  drive::Harness harness({.descriptor = rt::Descriptor::read(descriptor),
                          .packageDir = package,
                          .dataDir = options.dataDir,
                          .seed = options.seed});
  // The size and the extensions are settled before the launch, so the application's first code
  // already meets them.
  if (!options.size.empty())
    harness.stage().setWindowSize(parseSize(options.size));
  shell::installDesktopExtensions();
  if (!options.extensions.empty())
    installExtensions(harness, options.extensions);
  harness.run(shell::launch);
  // Comes after the launch, so that a listener added there can receive it.
  harness.invoke({});

  for (std::string line; std::getline(std::cin, line);) {
    // `getline` removes just the line feed; the carriage return of a CRLF line would otherwise
    // reach the command.
    if (line.ends_with('\r'))
      line.pop_back();
    // `endl` flushes each reply. Through a pipe it could otherwise sit in the buffer while the
    // other side waits for it before sending more.
    std::cout << drive::execute(harness, line).toJson() << std::endl;
  }
}

} // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Runs Brinmoor without a window, on a virtual clock: one command a line in, one JSON reply a "
               "line out.");
  app.add_option("--descriptor", options.descriptor, "The application's descriptor; the player's by default");
  app.add_option("--data-dir", options.dataDir, "Where saved data lies")->required();
  app.add_option("--seed", options.seed, "The seed of all chance");
  app.add_option("--size", options.size, "The window's size, as WxH");
  app.add_option("--extensions", options.extensions, "A JSON file of the extensions that are present");
  // Returns from `main` by itself for `--help` and for bad options, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);

  try {
    serveCommands(options);
  } catch (const std::exception& error) {
    std::cerr << "brinmoor-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
