#pragma once

#include "runtime/core/dynamic_object.hpp"

namespace shell {

/// The shell's handle on a loaded game's API class, whose members it knows by name only.
class ApiProxy final {
public:
  /// The callback takes a command's name, the game's id and the command's arguments.
  ApiProxy(rt::Ref<rt::DynamicObject> apiClass, rt::Function apiCallback)
      : _apiClass(std::move(apiClass)), _apiCallback(std::move(apiCallback)) {}

  rt::DynamicObject& apiClass() const { return *_apiClass; }
  /// Nothing for an API class that is too old to say.
  std::optional<bool> gameHandlesBackButton() const {
    return _apiClass->get("gameHandlesBackButton").as<std::optional<bool>>();
  }

  void tellGameAPIReady() const { _apiClass->call("__containerReady", {_apiCallback}); }
  void notifyGame(std::string_view event) const {
    _apiClass->call("__onContainerMessage", {event, rt::List{0}});
  }

  void dispose() const {
    if (_apiClass->has("__dispose"))
      _apiClass->call("__dispose");
  }

private:
  rt::Ref<rt::DynamicObject> _apiClass;
  rt::Function _apiCallback;
};

} // namespace shell
