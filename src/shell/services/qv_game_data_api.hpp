#pragma once

#include "runtime/core/single.hpp"
#include "shell/services/api_call.hpp"

#include <optional>
#include <string>

namespace shell {

/// The client of the game-data service: numbered usage statistics, newsletter subscriptions, and the
/// timing of the games that the picker loads.
class QVGameDataAPI final : public rt::Object {
public:
  using Callback = APICall::Callback;

  static constexpr int STAT_APP_STARTED = 1;
  static constexpr int STAT_APP_ERROR = 2;
  static constexpr int STAT_MOREGAMES_OPEN = 3;
  static constexpr int STAT_MOREGAMES_FOLLOW_LINK = 4;
  static constexpr int STAT_ADVERT_FOLLOW = 5;
  static constexpr int STAT_HANDLE_URL = 6;
  static constexpr int STAT_OPEN_APP_PURCHASE_PAGE = 7;
  static constexpr int STAT_GAME_PLAY = 8;
  static constexpr int STAT_ADVERT_VIEW = 9;
  static constexpr int STAT_COMBOGAME_LOAD = 31;
  static constexpr int STAT_COMBOGAME_UNLOAD = 32;
  static constexpr int STAT_DEVICE_ID = 36;

  static QVGameDataAPI& instance() { return rt::single<QVGameDataAPI>(); }

  /// The address of a path on the service; empty when the build has no such service.
  static std::string url(std::string_view path);

  /// Only with `comboGame`, the picker's mode, are games timed.
  void init(std::string gameId, std::string deviceId, std::string context, bool comboGame = false);

  /// These throw before `init`.
  void logStat(int stat, const std::string& data = "", Callback onSuccess = {}, Callback onError = {});
  void subscribe(const std::string& email, const std::string& name = "", Callback onSuccess = {},
                 Callback onError = {});

  /// Between these two, calls carry the id of the picker's game in place of the application's.
  void comboGameLoaded(const std::string& gameId);
  void unloadComboGame();

  const std::string& gameId() const { return _gameId; }
  const std::string& deviceId() const { return _deviceId; }
  const std::string& context() const { return _context; }

private:
  friend struct rt::Factory;
  QVGameDataAPI() = default;

  void call(std::string name, const rt::Fields& arguments, Callback onSuccess, Callback onError);

  std::string _gameId;
  std::string _mainGameId;
  std::string _deviceId;
  std::string _context;
  bool _comboGame = false;
  bool _initialized = false;
  /// Set while a game of the picker is loaded.
  std::optional<double> _comboGameStarted;
};

} // namespace shell
