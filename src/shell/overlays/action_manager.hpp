#pragma once

#include "runtime/core/single.hpp"
#include "runtime/core/value.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace shell {

/// Runs the overlays' action language: "name,argument,argument;name", with no quoting and no trimming.
class ActionManager final {
public:
  /// A handler of this name gets the whole text of every action that has no handler of its own.
  static constexpr std::string_view DEFAULT = "DEFAULT";

  static ActionManager& instance() { return rt::single<ActionManager>(); }

  void doAction(std::string_view call);

  /// Given a count, the handler is skipped for an action with any other number of arguments.
  void registerAction(std::string_view action, rt::Function callback,
                      std::optional<std::size_t> argumentCount = std::nullopt);
  /// Removes the first occurrence, if there is one.
  void unregister(std::string_view action, const rt::Function& callback);
  void clear() { _actionFunctions.clear(); }

private:
  struct Handler {
    rt::Function callback;
    std::optional<std::size_t> argumentCount;
  };

  void run(const std::string& action);
  void callHandlers(std::string_view name, const rt::List& arguments);

  std::map<std::string, std::vector<Handler>, std::less<>> _actionFunctions;
  bool _defaultSet = false;
  int _depth = 0;
  bool _runaway = false;
};

} // namespace shell
