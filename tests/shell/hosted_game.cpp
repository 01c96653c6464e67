/*
 * Runs the shell in a test with a puppet module in place of the real game. A temporary package of
 * links is built first, then the application on top of it. Start and waitForGame bring the game
 * up, and afterwards requests go through the puppet's methods while its events come back as log
 * lines. The outbox is shared by these checks, so reading it with heard changes what later checks
 * can see.
 */
#include "shell/hosted_game.hpp"

#include "runtime/io/disk.hpp"
#include "shell/host/protocol.hpp"
#include "shell/launch.hpp"

#include <gmock/gmock.h>

namespace test {
namespace {

// Overrides a package folder given in the setup; the puppet's package is always the one used.
Setup withPackage(Setup setup, const std::filesystem::path& packageDir) {
  setup.packageDir = packageDir;
  return setup;
}

} // namespace

PuppetPackage::PuppetPackage() {
  // Links instead of copies, so tests can remove or replace entries while the real package stays
  // as it is.
  for (const auto& entry : std::filesystem::directory_iterator(rt::Environment::findPackage()))
    std::filesystem::create_symlink(entry.path(), path() / entry.path().filename());
  removeFile("game.so");
  std::filesystem::create_symlink(TEST_MODULE_DIR "/puppet.so", path() / "game.so");
}

void PuppetPackage::replaceFile(const std::string& name, std::string_view content) const {
  // Removes the link first, so that the content becomes a new file here and is not written through
  // to the real package.
  removeFile(name);
  rt::writeFileAtomically(path() / name, content);
}

void PuppetPackage::removeFile(const std::string& name) const {
  // Deletes the link, not its target. Name only entries at the top level, since a path through a
  // linked folder leads into the real package.
  std::filesystem::remove(path() / name);
}

// The package folder is asked for before the TestApp base exists, so packageDir must not depend on
// it.
HostedGame::HostedGame(Setup setup) : TestApp(withPackage(std::move(setup), packageDir())) {}

HostedGame::~HostedGame() {
  // Every test thus ends with a check for errors. One that expects an error has to take it out
  // with takeOutbox first.
  EXPECT_THAT(outbox().errors, testing::IsEmpty());
}

void HostedGame::start() {
  run([] {
    shell::installDesktopExtensions();
    shell::launch();
  });
}

void HostedGame::launch() {
  start();
  // Throws rather than returning false, so a test cannot go on without a game. Use start and
  // waitForGame where that is the expected result.
  if (!waitForGame())
    throw rt::Error("The game did not start.");
}

bool HostedGame::waitForGame(double seconds) {
  return waitUntil([this] { return isGameShown(); }, seconds);
}

rt::Ref<rt::ModuleLoader> HostedGame::loader() const {
  // The cast gives null if the object found is no module loader.
  return std::dynamic_pointer_cast<rt::ModuleLoader>(find({.className = "LocalLoader"}));
}

rt::Ref<rt::DynamicObject> HostedGame::api() const {
  return rt::Borrowed<rt::ModuleLoader>(loader())->definition(shell::protocol::API_CLASS);
}

rt::Ref<rt::DynamicObject> HostedGame::puppet() const {
  return rt::Borrowed<rt::ModuleLoader>(loader())->definition("test.Puppet");
}

void HostedGame::command(const std::string& name, const rt::List& arguments) {
  run([&] { puppet()->call("command", {name, arguments}); });
}

rt::Value HostedGame::call(const std::string& name, const rt::List& arguments) {
  rt::Value result;
  // The result is filled in by the lambda while run executes it, so it is ready on return.
  run([&] { result = puppet()->call("call", {name, arguments}); });
  return result;
}

rt::Value HostedGame::callback(const std::string& label) const {
  return puppet()->call("callback", {label});
}

std::vector<std::string> HostedGame::heard() {
  constexpr std::string_view PREFIX = "puppet heard ";
  // Takes the whole outbox, not just the events: a second call returns only newer ones, and other
  // log lines are lost. Check those with logged beforehand.
  const drive::Outbox taken = takeOutbox();
  EXPECT_THAT(taken.errors, testing::IsEmpty());
  std::vector<std::string> events;
  for (const std::string& line : taken.log)
    if (line.starts_with(PREFIX))
      events.push_back(line.substr(PREFIX.size()));
  return events;
}

} // namespace test
