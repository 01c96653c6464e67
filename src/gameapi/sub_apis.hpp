#pragma once

#include "runtime/core/value.hpp"

namespace gameapi {

/// The player's coin wallet. The callbacks get the server's reply.
class CoinsAPI final {
public:
  void init(const std::string& appId, int gameId) const;
  bool loggedIn() const;
  std::optional<std::string> username() const;
  void grantCurrency(const std::string& currency, int amount, const std::string& reason,
                     const std::string& trigger, rt::Function onSuccess = {},
                     rt::Function onFailed = {}) const;
  void spendCurrency(const std::string& currency, int amount, const std::string& reason,
                     const std::string& trigger, rt::Function onSuccess = {},
                     rt::Function onFailed = {}) const;
};

/// A/B tests. A shell need not offer them, so a game must have defaults to fall back on.
class InsightsAPI final {
public:
  void init(const std::string& applicationKey, const std::string& privateKey) const;
  void loadAB(const std::string& projectName) const;
  void recordEvent(const std::string& event) const;
  bool isABLoaded(const std::string& projectName) const;
  std::optional<std::string> getABVariable(const std::string& projectName, const std::string& variable,
                                           const std::string& defaultValue = "") const;
};

/// The newsletter and the statistics of the game-data server. The callbacks get the server's reply.
class GamedataAPI final {
public:
  void subscribe(const std::string& email, const std::string& name = "", rt::Function onSuccess = {},
                 rt::Function onFailed = {}) const;
  void logStat(int stat, const std::string& data = "", rt::Function onSuccess = {},
               rt::Function onFailed = {}) const;
};

/// Which buttons the shell would like the game to show; it sets them before the handshake.
struct ConfigAPI {
  bool showQuitButtons = false;
  bool showMoreGamesButtons = false;
  bool showLeaderboardButtons = false;
};

} // namespace gameapi
