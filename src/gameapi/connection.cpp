/*
 * Keeps the state that the game and the shell share, and carries requests to the shell in two
 * ways. Commands go through the callback received at the handshake, and direct calls go by name to
 * the wrapper object.
 */
#include "gameapi/connection.hpp"

#include "runtime/core/runtime.hpp"

#include <fmt/core.h>

namespace gameapi {

Connection& Connection::current() {
  static Connection connection;
  // A process may run the application more than once, and a handshake holds for one run only.
  static std::weak_ptr<rt::CodeDomain> run;
  // The weak pointer does not keep a finished run alive. When the root differs, the contents are
  // reset in place, so references to the connection stay valid.
  if (const auto& root = rt::Runtime::current().rootDomain(); run.lock() != root) {
    run = root;
    connection = {};
  }
  return connection;
}

void Connection::containerDispatch(std::string_view command, std::string gameId, rt::List arguments) const {
  if (!containerReady)
    throw rt::Error("API not ready; wait for QVGameEvent.CONTAINER_READY.");
  rt::trace(fmt::format("**dispatch internal:{}", command));
  containerCallback(command, std::move(gameId), std::move(arguments));
}

rt::Value Connection::apiCall(std::string_view method, const rt::List& arguments) const {
  // The wrapper is held weakly, so one that has gone is treated like a missing method.
  if (!wrapperAPI || wrapperAPI->get(method).isNull())
    return {};
  try {
    return wrapperAPI->call(method, arguments);
  } catch (const std::exception& failure) {
    // Comes before the report, so that what it rethrows is neither logged nor turned into null.
    rt::rethrowIfFatal();
    // Other exceptions carry no id and are reported with 0.
    const auto* error = dynamic_cast<const rt::Error*>(&failure);
    containerDispatch("qvLog", "failed",
                      {fmt::format("failed api call of:{} message:{} error id:{}", method, failure.what(),
                                   error ? error->id() : 0)});
    return {};
  }
}

std::optional<std::string> textOf(const rt::Value& result) {
  return result.isText() ? std::optional(result.toText()) : std::nullopt;
}

} // namespace gameapi
