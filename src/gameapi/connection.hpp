#pragma once

#include "gameapi/sub_apis.hpp"
#include "runtime/core/dynamic_object.hpp"

namespace gameapi {

/// The statics of the API class, and the two ways from the game to the shell. They outlive the API's
/// instance and, where a platform shares one copy of the code between loads, the module's unloading too.
struct Connection {
  static Connection& current();

  /// Hands a command to the shell, which deals with it before this returns. Throws before the handshake.
  void containerDispatch(std::string_view command, std::string gameId, rt::List arguments) const;
  /// Calls a method of the shell by name. One that is missing gives null; one that throws is reported to
  /// the shell and gives null as well.
  rt::Value apiCall(std::string_view method, const rt::List& arguments) const;

  std::optional<std::string> platform;
  std::string playerName = "NotSet";
  rt::Weak<rt::DynamicObject> wrapperAPI;
  bool gameHandlesBackButton = false;
  std::optional<GamedataAPI> gamedata;
  std::optional<ConfigAPI> config;

  bool gameReady = false;
  bool containerReady = false;
  rt::Function containerCallback;
};

/// Nothing for a result that is not a text.
std::optional<std::string> textOf(const rt::Value& result);

} // namespace gameapi
