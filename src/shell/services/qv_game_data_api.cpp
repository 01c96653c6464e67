/*
 * Sends statistics and subscriptions with the current game, device and context attached, and times
 * the picker's games. The init method must run first, as the shared sender throws without it.
 * Loading a picker's game switches the current id and starts the clock; unloading switches back
 * and logs the time.
 */
#include "shell/services/qv_game_data_api.hpp"

#include "runtime/core/descriptor.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/strings.hpp"

#include <fmt/format.h>

#include <utility>

namespace shell {

std::string QVGameDataAPI::url(std::string_view path) {
  return rt::joinUrl(rt::descriptor().service("gameData"), path);
}

void QVGameDataAPI::init(std::string gameId, std::string deviceId, std::string context, bool comboGame) {
  // The second copy keeps the application's own id, so that unloading can restore it.
  _gameId = _mainGameId = std::move(gameId);
  _deviceId = std::move(deviceId);
  _context = std::move(context);
  _comboGame = comboGame;
  _initialized = true;
}

void QVGameDataAPI::logStat(int stat, const std::string& data, Callback onSuccess, Callback onError) {
  rt::Fields arguments{{"stat", std::to_string(stat)}};
  // An empty text leaves the field out of the request.
  if (!data.empty())
    arguments.emplace_back("data", data);
  call("logStat", arguments, std::move(onSuccess), std::move(onError));
}

void QVGameDataAPI::subscribe(const std::string& email, const std::string& name, Callback onSuccess,
                              Callback onError) {
  rt::Fields arguments{{"email", email}};
  if (!name.empty())
    arguments.emplace_back("name", name);
  call("subscribe", arguments, std::move(onSuccess), std::move(onError));
}

void QVGameDataAPI::comboGameLoaded(const std::string& gameId) {
  if (!_comboGame)
    return;
  if (_comboGameStarted)
    rt::trace("[QVGameDataAPI] Bad game switch, no unload called for previous combo game.");
  // Logged before the switch, so the request still carries the previous id and names the new game
  // only in its data.
  logStat(STAT_COMBOGAME_LOAD, gameId);
  _gameId = gameId;
  _comboGameStarted = rt::now();
}

void QVGameDataAPI::unloadComboGame() {
  if (!_comboGame || !_comboGameStarted)
    return;
  const int seconds = rt::toInt(rt::now() - *_comboGameStarted);
  _comboGameStarted.reset();
  // The id is restored before logging, so the statistic goes out under the application's id. Game
  // 12, unloaded after 95 seconds, appears in the data as "12,95".
  const std::string unloaded = std::exchange(_gameId, _mainGameId);
  logStat(STAT_COMBOGAME_UNLOAD, fmt::format("{},{}", unloaded, seconds));
}

void QVGameDataAPI::call(std::string name, const rt::Fields& arguments, Callback onSuccess,
                         Callback onError) {
  if (!_initialized)
    throw rt::Error("GameData API not initialized");
  rt::Fields fields{{"game_id", _gameId}, {"device", _deviceId}, {"context", _context}};
  fields.insert(fields.end(), arguments.begin(), arguments.end());
  APICall{.baseUrl = url(""),
          .name = std::move(name),
          .arguments = std::move(fields),
          .onSuccess = std::move(onSuccess),
          .onError = std::move(onError)}
      .send(*this);
}

} // namespace shell
