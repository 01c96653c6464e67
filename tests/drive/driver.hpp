#pragma once

#include "runtime/core/value.hpp"
#include "support/virtual_screen.hpp"

#include <fstream>

namespace test {

/// The real `brinmoor-drive`, spoken to through pipes as an outside script would: each reply is awaited
/// before the next command is sent.
class Driver : private TempDir {
public:
  /// It gets a fresh data folder besides the options.
  explicit Driver(const std::vector<std::string>& options = {}, const std::string& program = DRIVER_PROGRAM);

  /// The reply as it was written. Throws when there is none.
  std::string line(const std::string& command);
  rt::Value ask(const std::string& command) { return rt::Value::fromJson(line(command)); }

  /// The frontmost visible node of the tree whose field has that value, or null.
  rt::Value find(std::string_view field, const rt::Value& value);
  /// The middle of that node, as "X Y". Throws when there is none.
  std::string middleOf(std::string_view field, const rt::Value& value);

  struct Ending {
    int status;
    /// What it wrote to standard output after its last reply.
    std::string output;
    std::string complaints;
  };

  /// Ends the input and waits for the program to end.
  Ending finish();

private:
  Process _process;
  std::ofstream _commands;
  std::ifstream _replies;
};

} // namespace test
