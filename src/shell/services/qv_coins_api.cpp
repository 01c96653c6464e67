/*
 * Sends requests to the coins service and keeps what the replies bring: the login record,
 * balances, installed apps and currency schemas. The login comes first, because its reply sets the
 * flag without which user requests are dropped, and then asks for the balance and the apps. The
 * take methods store a reply before they notify the matching callback. Transfers ask for a fresh
 * balance after either outcome.
 */
#include "shell/services/qv_coins_api.hpp"

#include "runtime/core/descriptor.hpp"
#include "runtime/core/runtime.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace shell {
namespace {

// The returned callback holds a view of the prefix and no copy, so the text must outlive the
// request. String literals, as passed in this file, do.
APICall::Callback traceError(std::string_view prefix = "[APICall] Error") {
  return [prefix](const rt::Value& failure) {
    rt::trace(fmt::format("{} {}", prefix, failure["error"].toText()));
  };
}

rt::Fields transferOf(const std::string& currency, int amount, const std::string& reason,
                      const std::string& trigger) {
  return {
      {"currency", currency}, {"amount", std::to_string(amount)}, {"reason", reason}, {"trigger", trigger}};
}

/// Takes a copy, so that the callback may replace itself.
void notify(std::function<void()> callback) {
  if (callback)
    callback();
}

} // namespace

void QVCoinsAPI::loginFromDevice(const std::string& device) {
  call("loginFromDevice", {{"device", device}}, bound(&QVCoinsAPI::takeLogin), traceError());
}

void QVCoinsAPI::requestBalance() {
  callAsUser("balance", {}, bound(&QVCoinsAPI::takeBalance), traceError());
}

void QVCoinsAPI::getInstalledApps() {
  callAsUser("getInstalledApps", {}, bound(&QVCoinsAPI::takeApps), traceError("AppsListError:"));
}

void QVCoinsAPI::getCurrencySchemas() {
  call("getCurrencySchemas", {}, bound(&QVCoinsAPI::takeSchemas), traceError());
}

void QVCoinsAPI::grantCurrency(const std::string& currency, int amount, const std::string& reason,
                               const std::string& trigger, Callback successCallback,
                               Callback failedCallback) {
  transfer("grantCurrency", transferOf(currency, amount, reason, trigger), std::move(successCallback),
           std::move(failedCallback));
}

void QVCoinsAPI::spendCurrency(const std::string& currency, int amount, const std::string& reason,
                               const std::string& trigger, Callback successCallback,
                               Callback failedCallback) {
  transfer("spendCurrency", transferOf(currency, amount, reason, trigger), std::move(successCallback),
           std::move(failedCallback));
}

void QVCoinsAPI::grantAppInstall(const std::string& appId) {
  // One check serves both phases: before the first app list an app counts as handled if it already
  // waits, afterwards if the list has it. Without a login the claim is dropped and not queued.
  if (!_loggedIn || std::ranges::count(_apps ? *_apps : _waitingInstalls, appId) > 0)
    return;
  if (!_apps)
    return _waitingInstalls.push_back(appId);
  // The reply brings the app list and the balances together, so no further request follows. Both
  // pass through the usual take methods, and their listeners are notified as after any other
  // reply.
  const auto takeReward = [this](const rt::Value& reply) {
    rt::trace("App install!");
    takeApps(reply["apps"]);
    takeBalance(reply["balance"]);
  };
  callAsUser("grantAppInstall", {{"app_id", appId}, {"game_id", std::to_string(gameId)}}, takeReward,
             traceError());
}

std::string QVCoinsAPI::formatCurrency(const std::string& currency, const std::string& amount) const {
  const auto found = _currencies.find(currency);
  if (found == _currencies.end())
    return amount;
  // With the prefix "$" and an empty suffix, "5" becomes "$5". A currency without a schema gives
  // the plain "5".
  return found->second["prefix"].toText() + amount + found->second["suffix"].toText();
}

void QVCoinsAPI::call(std::string name, rt::Fields arguments, Callback onSuccess, Callback onError) {
  APICall{.baseUrl = rt::descriptor().service("coins"),
          .name = std::move(name),
          .arguments = std::move(arguments),
          .failure = APICall::Failure::ErrorNotNull,
          .onSuccess = std::move(onSuccess),
          .onError = std::move(onError)}
      .send(*this);
}

void QVCoinsAPI::callAsUser(std::string name, const rt::Fields& arguments, Callback onSuccess,
                            Callback onError) {
  if (!_loggedIn)
    return;
  // The credentials are read from the login's reply at the moment of the call and go ahead of the
  // call's own fields.
  rt::Fields fields{{"device", deviceId()}, {"auth", auth()}};
  fields.insert(fields.end(), arguments.begin(), arguments.end());
  call(std::move(name), std::move(fields), std::move(onSuccess), std::move(onError));
}

void QVCoinsAPI::transfer(std::string name, rt::Fields arguments, Callback successCallback,
                          Callback failedCallback) {
  arguments.emplace_back("game_id", std::to_string(gameId));
  // Wraps success and failure alike: report, ask for the balance, then run the caller's callback
  // if there is one. A failed transfer refreshes the balance too, so the wallet follows the
  // service whichever way it ended.
  const auto outcome = [this](Callback report, Callback callback) {
    return [this, report = std::move(report), callback = std::move(callback)](const rt::Value& reply) {
      report(reply);
      requestBalance();
      if (callback)
        callback(reply);
    };
  };
  callAsUser(std::move(name), arguments,
             outcome([](const rt::Value&) { rt::trace("Succesful Transfer"); }, std::move(successCallback)),
             outcome(traceError("Transfer Error"), std::move(failedCallback)));
}

void QVCoinsAPI::takeLogin(const rt::Value& reply) {
  if (!reply.isRecord())
    return rt::trace("[APICall] Error The login's reply is no record");
  // The flag and the record must be set before the two requests below, which are dropped without
  // the flag and take their credentials from the record.
  _loggedIn = true;
  _userObject = reply;
  notify(onAuth);
  requestBalance();
  getInstalledApps();
}

void QVCoinsAPI::takeBalance(const rt::Value& list) {
  // Merges into the map: with 10 gold and 3 gems held, a reply that lists only 12 gold leaves 12
  // gold and 3 gems.
  for (const auto& entry : list.list()) {
    const std::string currency = entry["currency_id"].toText();
    _balance[currency] = entry["amount"].toNumber();
    rt::trace(fmt::format("{} {}", currency, entry["amount"].toText()));
  }
  notify(onBalanceChange);
}

void QVCoinsAPI::takeApps(const rt::Value& list) {
  // Taking anything else for an empty list would claim the install rewards a second time.
  if (!list.isList())
    return rt::trace("AppsListError: The reply is no list");
  // Replaces the former list as a whole. From here on grantAppInstall finds a list and stops
  // queueing.
  _apps.emplace();
  for (const auto& entry : list.list())
    _apps->push_back(entry["app_id"].toText());
  // The queue is emptied before the loop, and the waiting installs are judged against the new
  // list: if a and b waited and the list has a, only b is sent.
  for (const auto& appId : std::exchange(_waitingInstalls, {}))
    grantAppInstall(appId);
  notify(onAppsChange);
}

void QVCoinsAPI::takeSchemas(const rt::Value& list) {
  if (!list.isList())
    return rt::trace("[APICall] Error The schemas are no list");
  // Unlike the balances, the schemas are replaced completely. A reply that is no list has returned
  // above and leaves the old ones in place.
  _currencies.clear();
  for (const auto& schema : list.list())
    _currencies[schema["currency"].toText()] = schema;
}

} // namespace shell
