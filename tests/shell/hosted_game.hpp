#pragma once

#include "runtime/core/dynamic_object.hpp"
#include "runtime/loading/module_loader.hpp"
#include "support/test_app.hpp"

namespace test {

/// The built package, as links in a folder of its own, with the puppet in the game's place.
class PuppetPackage : private TempDir {
public:
  PuppetPackage();

  const std::filesystem::path& packageDir() const { return path(); }
  /// These take a name at the package's top level.
  void replaceFile(const std::string& name, std::string_view content) const;
  void removeFile(const std::string& name) const;
};

/// The real shell hosting tests/support/modules/puppet_game.cpp. Install extensions, then `launch`.
class HostedGame : public PuppetPackage, public TestApp {
public:
  explicit HostedGame(Setup setup = {});
  /// An uncaught error that the test has not taken from the outbox fails it.
  ~HostedGame() override;

  /// Only starts the shell.
  void start();
  /// Starts the shell and runs frames until the game shows; throws when it does not.
  void launch();
  bool isGameShown() const { return loader() != nullptr; }
  bool waitForGame(double seconds = 10);
  /// The loader of the game that is shown, or null.
  rt::Ref<rt::ModuleLoader> loader() const;

  /// The game's API class, and the puppet's own controls.
  rt::Ref<rt::DynamicObject> api() const;
  rt::Ref<rt::DynamicObject> puppet() const;
  /// Has the game send a command, or make a direct call.
  void command(const std::string& name, const rt::List& arguments = {});
  rt::Value call(const std::string& name, const rt::List& arguments = {});
  /// A function of the game's, whose being called counts as hearing the label.
  rt::Value callback(const std::string& label) const;

  /// The events that have reached the game since the last time of asking. It empties the outbox.
  std::vector<std::string> heard();
};

} // namespace test
