/*
 * Creates the API's one instance, joins it to the shell and moves traffic both ways. The shell
 * finds the exported class by name, hands over its callback through `__containerReady`, delivers
 * messages through `__onContainerMessage` and ends with `__dispose`. The game calls `create` and
 * then `gameReady`, and the side that is ready second sets off `completeHandshake`. The shared
 * state sits in `Connection` and the instance in its own slot, so disposing of the instance leaves
 * that state as it was.
 */
#include "gameapi/qv_game_api.hpp"

#include "gameapi/connection.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/loading/module.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace gameapi {
namespace {

/// The messages that are raised under their own name.
constexpr std::array RAISED_MESSAGES{QVGameEvent::GAME_PAUSING,         QVGameEvent::GAME_RESUMED,
                                     QVGameEvent::GAME_QUITTING,        QVGameEvent::MORE_GAMES_SHOWING,
                                     QVGameEvent::MORE_GAMES_DISMISSED, QVGameEvent::USER_PRESSED_BACK_BUTTON,
                                     QVGameEvent::PROFILE_CHANGED,      QVGameEvent::REWARD_VIDEO_COMPLETE,
                                     QVGameEvent::REWARD_VIDEO_FAIL};

/// Unlike the connection, the instance goes with the module.
rt::Ref<QVGameAPI>& instanceSlot() {
  // Empty before `create` and after `dispose`, so test it before use.
  return rt::single<rt::Ref<QVGameAPI>>();
}

rt::Ref<rt::DynamicObject> describe(ConfigAPI& config) {
  const auto object = rt::make<rt::DynamicObject>();
  object->field("showQuitButtons", config.showQuitButtons)
      .field("showMoreGamesButtons", config.showMoreGamesButtons)
      .field("showLeaderboardButtons", config.showLeaderboardButtons);
  return object;
}

} // namespace

void QVGameAPI::define(rt::Module& module) {
  // The accessors below capture this reference. It stays good because `Connection::current`
  // returns one static object and resets it in place.
  Connection& connection = Connection::current();
  const auto apiClass = rt::make<rt::DynamicObject>();
  apiClass->field("platform", connection.platform)
      .field("playerName", connection.playerName)
      .field("gameHandlesBackButton", connection.gameHandlesBackButton)
      .property(
          "wrapperAPI", [&connection] { return rt::Value(rt::ref(connection.wrapperAPI.get())); },
          [&connection](const rt::Value& value) { connection.wrapperAPI = value.object(); })
      .property(
          "config",
          [&connection] { return rt::Value(connection.config ? describe(*connection.config) : nullptr); })
      .method("__containerReady", &containerReady)
      .method("__onContainerMessage", &onContainerMessage)
      .method("__dispose", &dispose);
  module.definitions[std::string(QUALIFIED_NAME)] = apiClass;
}

QVGameAPI& QVGameAPI::create(rt::Stage*, std::string_view gameId) {
  // Tested first, so a second `create` throws before it can overwrite the platform, game data and
  // configuration.
  if (instanceSlot())
    throw rt::Error("QVGameAPI Already Initialized.");
  Connection& connection = Connection::current();
  // From here on `platform()` has a value, which does not yet mean that the shell has named one.
  connection.platform = "willBeSetAfterAPIReadyEvent";
  connection.gamedata.emplace();
  connection.config.emplace();
  return *(instanceSlot() = rt::make<QVGameAPI>(gameId));
}

QVGameAPI& QVGameAPI::getInstance() {
  if (!instanceSlot())
    throw rt::Error("QVGameAPI Not initialized; call create(Stage,gameId).");
  return *instanceSlot();
}

void QVGameAPI::gameReady() {
  // Asked before the flag is set, so that calling this without an instance throws and leaves the
  // game marked as not ready.
  const bool containerIsReady = getInstance().isContainerReady();
  // The old value is tested, so a second call does not repeat the handshake. If the shell is not
  // ready yet, `containerReady` completes it later.
  if (!std::exchange(Connection::current().gameReady, true) && containerIsReady)
    completeHandshake();
}

bool QVGameAPI::isContainerReady() const {
  return Connection::current().containerReady;
}

void QVGameAPI::containerReady(const rt::Function& callback) {
  Connection& connection = Connection::current();
  // The callback and the flag must both be in place before the handshake, whose listeners may send
  // commands at once.
  connection.containerCallback = callback;
  connection.containerReady = true;
  if (connection.gameReady)
    completeHandshake();
}

void QVGameAPI::completeHandshake() {
  // Listeners hear CONTAINER_READY before the shell gets "qvGameReady", so commands they send
  // arrive ahead of it.
  getInstance().dispatch(QVGameEvent(QVGameEvent::CONTAINER_READY));
  // A listener may have quit the game.
  if (instanceSlot())
    send("qvGameReady");
}

// Messages that come before `gameReady` are dropped, not queued. After that, "qvSetPlatform" is
// raised as SETTING_PLATFORM, the listed types keep their names, and an unlisted type is only
// traced.
void QVGameAPI::onContainerMessage(const std::string& type, const rt::List& params) {
  rt::trace(fmt::format("on container message:{}/{}", type, params.size()));
  if (!Connection::current().gameReady)
    rt::trace("container msg ignored, game not ready.");
  else if (type == "qvSetPlatform")
    getInstance().dispatch(QVGameEvent(QVGameEvent::SETTING_PLATFORM));
  else if (std::ranges::find(RAISED_MESSAGES, type) != RAISED_MESSAGES.end())
    getInstance().dispatch(QVGameEvent(type));
}

void QVGameAPI::dispose() {
  // The slot is emptied before the instance is destroyed, so code that runs meanwhile finds no
  // instance, while the local reference keeps the object alive. A repeated call does nothing.
  if (const auto instance = std::exchange(instanceSlot(), nullptr))
    instance->destroy();
}

const std::optional<std::string>& QVGameAPI::platform() {
  return Connection::current().platform;
}

const std::string& QVGameAPI::playerName() {
  return Connection::current().playerName;
}

bool QVGameAPI::gameHandlesBackButton() {
  return Connection::current().gameHandlesBackButton;
}

void QVGameAPI::setGameHandlesBackButton(bool handles) {
  Connection::current().gameHandlesBackButton = handles;
}

// Still filled after `dispose`, since only a new run resets the connection.
const std::optional<GamedataAPI>& QVGameAPI::gamedata() {
  return Connection::current().gamedata;
}

const std::optional<ConfigAPI>& QVGameAPI::config() {
  return Connection::current().config;
}

void QVGameAPI::send(std::string_view command, rt::List arguments) {
  // The id is passed as a copy, so it survives a command during which the shell disposes of the
  // instance.
  Connection::current().containerDispatch(command, getInstance()._gameId, std::move(arguments));
}

rt::Value QVGameAPI::call(std::string_view method, const rt::List& arguments) {
  // Direct calls need nothing of the instance, but a game that has none is told so all the same.
  getInstance();
  return Connection::current().apiCall(method, arguments);
}

} // namespace gameapi
