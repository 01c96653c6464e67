/*
 * Starts the program with its input and output tied to two named pipes, then trades one command
 * line for one reply line at a time. The folder of the pipes is the temporary one the Driver
 * inherits, so it exists before the members that use it. finish ends the exchange and gathers what
 * is left.
 */
#include "driver.hpp"

#include "runtime/io/disk.hpp"

#include <fmt/core.h>

#include <sys/stat.h>

namespace test {
namespace {

/// Makes the pipes in the folder, and answers a command that runs the program between them.
std::vector<std::string> betweenPipes(const std::filesystem::path& folder, const std::string& program,
                                      std::vector<std::string> options) {
  for (const char* name : {"in", "out"})
    mkfifo((folder / name).c_str(), S_IRUSR | S_IWUSR);
  // The shell receives the folder as $0 and the program with its arguments as "$@". exec puts the
  // program in the shell's place, so the exit status is the program's own.
  options.insert(options.begin(), {"sh", "-c", R"(exec "$@" <"$0/in" >"$0/out")", folder, program,
                                   "--data-dir", folder / "data"});
  return options;
}

rt::Value findIn(const rt::Value& node, std::string_view field, const rt::Value& value) {
  if (!node["visible"].toBool())
    return {};
  // A later child is in front of an earlier one, and a child in front of its parent, so the last
  // match found wins. A hidden node rules out everything below it.
  rt::Value found = node[field] == value ? node : rt::Value();
  for (const rt::Value& child : node["children"].list())
    if (rt::Value below = findIn(child, field, value); !below.isNull())
      found = std::move(below);
  return found;
}

} // namespace

// Opening a pipe blocks until the other side opens it too. Both sides therefore open `in` first
// and `out` second; another order would leave each waiting for the other.
Driver::Driver(const std::vector<std::string>& options, const std::string& program)
    : _process(betweenPipes(path(), program, options), path() / "complaints"), _commands(path() / "in"),
      _replies(path() / "out") {}

std::string Driver::line(const std::string& command) {
  // endl flushes; a command left in the buffer would keep both sides waiting.
  _commands << command << std::endl;
  std::string reply;
  if (!std::getline(_replies, reply))
    throw rt::Error(fmt::format("No reply to \"{}\": {}", command, finish().complaints));
  return reply;
}

rt::Value Driver::find(std::string_view field, const rt::Value& value) {
  return findIn(ask("tree"), field, value);
}

std::string Driver::middleOf(std::string_view field, const rt::Value& value) {
  const rt::Value box = find(field, value)["box"];
  if (box.isNull())
    throw rt::Error(fmt::format("Nothing shows whose {} is {}.", field, value.toText()));
  // The box is x, y, width, height: [10, 20, 30, 40] gives "25 40".
  return fmt::format("{} {}", box[0].toNumber() + box[2].toNumber() / 2,
                     box[1].toNumber() + box[3].toNumber() / 2);
}

Driver::Ending Driver::finish() {
  _commands.close();
  std::string output;
  // Reads to the end of the output before waiting, because a program blocked on a full pipe would
  // never end.
  std::getline(_replies, output, '\0');
  return {_process.wait(), output, rt::readFile(path() / "complaints")};
}

} // namespace test
