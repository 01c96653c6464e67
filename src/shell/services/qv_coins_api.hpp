#pragma once

#include "runtime/core/single.hpp"
#include "shell/services/api_call.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace shell {

/// The client of the coins service: a wallet that the maker's games share, tied to the device. Until the
/// login has succeeded, whatever needs it is dropped and no callback runs.
class QVCoinsAPI final : public rt::Object {
public:
  using Callback = APICall::Callback;

  static QVCoinsAPI& instance() { return rt::single<QVCoinsAPI>(); }

  void loginFromDevice(const std::string& device);
  void requestBalance();
  void getInstalledApps();
  void getCurrencySchemas();

  /// The new balance is only on its way when the callback runs.
  void grantCurrency(const std::string& currency, int amount, const std::string& reason,
                     const std::string& trigger, Callback successCallback = {}, Callback failedCallback = {});
  void spendCurrency(const std::string& currency, int amount, const std::string& reason,
                     const std::string& trigger, Callback successCallback = {}, Callback failedCallback = {});

  /// Claims the reward for an app that has had none. Before the first app list it waits for that.
  void grantAppInstall(const std::string& appId);

  std::string formatCurrency(const std::string& currency, const std::string& amount) const;

  bool loggedIn() const { return _loggedIn; }
  std::string auth() const { return _userObject["auth_hash"].toText(); }
  std::string username() const { return _userObject["username"].toText(); }
  /// The service's own id of the device, which need not be the one that logged in.
  std::string deviceId() const { return _userObject["device_id"].toText(); }
  /// The whole reply to the login.
  const rt::Value& userObject() const { return _userObject; }
  const std::optional<std::vector<std::string>>& apps() const { return _apps; }
  const std::map<std::string, double>& balance() const { return _balance; }
  const std::map<std::string, rt::Value>& currencies() const { return _currencies; }

  /// Sent with transfers and install rewards.
  int gameId = 1;
  std::function<void()> onBalanceChange;
  std::function<void()> onAppsChange;
  std::function<void()> onAuth;

private:
  friend struct rt::Factory;
  QVCoinsAPI() = default;

  void call(std::string name, rt::Fields arguments, Callback onSuccess, Callback onError);
  void callAsUser(std::string name, const rt::Fields& arguments, Callback onSuccess, Callback onError);
  void transfer(std::string name, rt::Fields arguments, Callback successCallback, Callback failedCallback);

  void takeLogin(const rt::Value& reply);
  void takeBalance(const rt::Value& list);
  void takeApps(const rt::Value& list);
  void takeSchemas(const rt::Value& list);

  bool _loggedIn = false;
  rt::Value _userObject;
  std::optional<std::vector<std::string>> _apps;
  std::vector<std::string> _waitingInstalls;
  std::map<std::string, double> _balance;
  std::map<std::string, rt::Value> _currencies;
};

} // namespace shell
