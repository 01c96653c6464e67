/*
 * Turns typed calls into named calls on the current connection, with the arguments packed into a
 * list. The classes hold no state, so whatever is remembered between calls, such as a login or a
 * loaded test, lives beyond the connection. Queries convert the reply to a bool or an optional
 * text, while the other methods drop it and report through callbacks, if at all.
 */
#include "gameapi/sub_apis.hpp"

#include "gameapi/connection.hpp"

namespace gameapi {
namespace {

// The connection is looked up anew on each call, so no object here holds on to an old one.
rt::Value apiCall(std::string_view method, const rt::List& arguments = {}) {
  return Connection::current().apiCall(method, arguments);
}

} // namespace

void CoinsAPI::init(const std::string& appId, int gameId) const {
  apiCall("coinsInit", {appId, gameId});
}

bool CoinsAPI::loggedIn() const {
  return apiCall("coinsGetLoggedIn").toBool();
}

std::optional<std::string> CoinsAPI::username() const {
  return textOf(apiCall("coinsGetUsername"));
}

// Arguments travel by position, so their order is part of the protocol. Callbacks left out still
// take their places as empty functions, which keeps the list at six entries.
void CoinsAPI::grantCurrency(const std::string& currency, int amount, const std::string& reason,
                             const std::string& trigger, rt::Function onSuccess,
                             rt::Function onFailed) const {
  apiCall("coinsGrant", {currency, amount, reason, trigger, onSuccess, onFailed});
}

void CoinsAPI::spendCurrency(const std::string& currency, int amount, const std::string& reason,
                             const std::string& trigger, rt::Function onSuccess,
                             rt::Function onFailed) const {
  apiCall("coinsSpend", {currency, amount, reason, trigger, onSuccess, onFailed});
}

void InsightsAPI::init(const std::string& applicationKey, const std::string& privateKey) const {
  apiCall("insightsInit", {applicationKey, privateKey});
}

void InsightsAPI::loadAB(const std::string& projectName) const {
  apiCall("insightsLoadAB", {projectName});
}

void InsightsAPI::recordEvent(const std::string& event) const {
  apiCall("insightsEvent", {event});
}

bool InsightsAPI::isABLoaded(const std::string& projectName) const {
  return apiCall("insightsIsABLoaded", {projectName}).toBool();
}

// The default is sent along with the request and not applied here, so the caller must still handle
// an empty result.
std::optional<std::string> InsightsAPI::getABVariable(const std::string& projectName,
                                                      const std::string& variable,
                                                      const std::string& defaultValue) const {
  return textOf(apiCall("insightsGetABVariable", {projectName, variable, defaultValue}));
}

void GamedataAPI::subscribe(const std::string& email, const std::string& name, rt::Function onSuccess,
                            rt::Function onFailed) const {
  apiCall("gamedataSubscribeEmail", {email, name, onSuccess, onFailed});
}

void GamedataAPI::logStat(int stat, const std::string& data, rt::Function onSuccess,
                          rt::Function onFailed) const {
  apiCall("gamedataLogStat", {stat, data, onSuccess, onFailed});
}

} // namespace gameapi
