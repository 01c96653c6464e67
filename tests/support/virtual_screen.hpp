#pragma once

#include "runtime/render/surface.hpp"
#include "support/temp_dir.hpp"

#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace test {

/// Another program, which is ended with this object at the latest.
class Process {
public:
  /// What it writes to standard output and standard error goes to the file.
  Process(const std::vector<std::string>& command, const std::filesystem::path& output);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  /// These answer the exit status, or -1 for a program that a signal killed.
  int wait();
  /// Sends the signal, and waits.
  int terminate(int signal = SIGTERM);

private:
  int _id = 0;
};

/// An X server of its own, without a window manager, for running a program in a real window.
class VirtualScreen {
public:
  VirtualScreen(int width, int height);

  /// The command, made to run on this screen.
  std::vector<std::string> here(std::vector<std::string> command) const;
  /// Runs xdotool with the blank-separated words. Throws when it fails.
  void act(const std::string& words) const;
  /// What the top-left corner of the screen shows.
  rt::Surface capture(int width, int height) const;

private:
  TempDir _folder;
  Process _server;
  std::string _display;
};

/// Waits in real time, and answers whether the condition came to hold.
bool eventually(const std::function<bool()>& condition);

} // namespace test
