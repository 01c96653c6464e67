/*
 * Runs actions written as text, such as "show,menu;play", by calling the handlers registered under
 * each name. `doAction` splits the text at semicolons, `run` splits one action into a name and
 * arguments, and `callHandlers` applies them. Handlers may call `doAction` again, so the depth is
 * counted across calls.
 */
#include "shell/overlays/action_manager.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/strings.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace shell {
namespace {

/// Menus whose enter actions show each other would otherwise never stop.
constexpr int DEEPEST_NESTING = 32;

// Counts a level for as long as it lives, so the depth is right again even when a handler throws.
struct Nesting {
  explicit Nesting(int& depth) : depth(++depth) {}
  ~Nesting() { --depth; }
  int& depth;
};

} // namespace

void ActionManager::doAction(std::string_view call) {
  // Only an outermost call clears the flag. Until then the loops on all levels skip their
  // remaining actions, which lets the whole nest unwind.
  if (_depth == 0)
    _runaway = false;
  if (_depth == DEEPEST_NESTING && !_runaway) {
    _runaway = true;
    rt::trace(fmt::format("Actions are nested too deeply: {}", call));
  }
  const Nesting nesting(_depth);
  for (const auto& action : rt::split(call, ";"))
    if (!_runaway)
      run(action);
}

void ActionManager::registerAction(std::string_view action, rt::Function callback,
                                   std::optional<std::size_t> argumentCount) {
  _defaultSet = _defaultSet || action == DEFAULT;
  _actionFunctions[std::string(action)].push_back({std::move(callback), argumentCount});
}

void ActionManager::unregister(std::string_view action, const rt::Function& callback) {
  const auto entry = _actionFunctions.find(action);
  if (entry == _actionFunctions.end())
    return;
  auto& handlers = entry->second;
  // Removes one registration, so a callback registered twice stays on once.
  if (const auto first = std::ranges::find(handlers, callback, &Handler::callback); first != handlers.end())
    handlers.erase(first);
}

void ActionManager::run(const std::string& action) {
  const auto parts = rt::split(action, ",");
  const std::string& name = parts.front();
  if (_actionFunctions.contains(name))
    return callHandlers(name, rt::List(parts.begin() + 1, parts.end()));

  rt::trace("Unhandled action: " + name);
  if (_defaultSet) {
    rt::trace("Passing to the default handler:");
    // The default handlers get the action unsplit: "fly,3" arrives as one argument.
    callHandlers(DEFAULT, {action});
  }
}

void ActionManager::callHandlers(std::string_view name, const rt::List& arguments) {
  const auto entry = _actionFunctions.find(name);
  if (entry == _actionFunctions.end())
    return;
  // A copy, since a handler may register others.
  for (const auto& [callback, count] : std::vector(entry->second)) {
    // Without a count, a handler takes whatever number comes.
    if (count && *count != arguments.size())
      rt::trace(fmt::format("The action {} takes {} arguments, not {}", name, *count, arguments.size()));
    else
      callback.apply(arguments);
  }
}

} // namespace shell
