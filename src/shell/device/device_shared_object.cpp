/*
 * Keeps a set of values in a local store and synchronises it with a server over HTTP. The first
 * object for an id fetches on construction, and later changes push the client's values. Replies to
 * all requests arrive in onReply, which merges them, saves them locally and announces the
 * synchronisation; failed requests, unreadable replies and the timeout lead to dsoOffline. Keys
 * that start with "s." or "s:" belong to the server and are not sent back.
 */
#include "shell/device/device_shared_object.hpp"

#include "runtime/core/descriptor.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/single.hpp"
#include "runtime/io/http.hpp"
#include "shell/startup/debug_log.hpp"

#include <fmt/core.h>

#include <set>

namespace shell {
namespace {

constexpr double TIMEOUT_SECONDS = 20;
constexpr std::string_view PACKAGE_NAMES = "s:packageNames";

struct Stores {
  rt::Ref<DeviceSharedObject> instance;
  // Ids already asked for in this run. A further object with the same id works from the local
  // store without fetching again.
  std::set<std::string> fetchedIds;
};

bool isServerKey(std::string_view key) {
  return key.starts_with("s.") || key.starts_with("s:");
}

void logRequest(const rt::HttpRequest& request) {
  const std::string frame = "+----------------------";
  textDebug(frame);
  textDebug("| DUMPING DSO REQUEST");
  textDebug("| url: " + request.url);
  textDebug(request.body ? "| method: POST" : "| method: GET");
  textDebug(fmt::format("| headers: {}", request.headers.size()));
  for (const auto& [name, value] : request.headers)
    textDebug(fmt::format("|   {}: {}", name, value));
  textDebug(frame);
}

} // namespace

// Has to run before instance() is of use, which gives null until then. A later call replaces the
// object.
void DeviceSharedObject::prefetch(std::string zudi, std::string packageName, std::string context) {
  rt::single<Stores>().instance =
      rt::make<DeviceSharedObject>(std::move(zudi), std::move(packageName), std::move(context));
}

DeviceSharedObject* DeviceSharedObject::instance() {
  return rt::single<Stores>().instance.get();
}

DeviceSharedObject::DeviceSharedObject(std::string zudi, std::string packageName, std::string context)
    : _zudi(std::move(zudi)), _packageName(std::move(packageName)), _context(std::move(context)),
      _local(rt::LocalStore::open(_zudi)) {
  if (rt::single<Stores>().fetchedIds.insert(_zudi).second)
    fetch();
}

const rt::Value& DeviceSharedObject::getServerSetting(const std::string& name) const {
  return data()["s." + name];
}

const rt::List& DeviceSharedObject::getPackageNames() const {
  return data()[PACKAGE_NAMES].list();
}

// The answer speaks only of the local store; the push is still under way when this returns.
std::string DeviceSharedObject::flush(int) {
  push();
  return _local.flush() ? "flushed" : "failed";
}

void DeviceSharedObject::setProperty(std::string_view name, rt::Value value) {
  data().set(name, std::move(value));
  push();
}

void DeviceSharedObject::setDirty(std::string_view) {
  push();
}

void DeviceSharedObject::transmitEvent(std::string_view event, rt::Value value) {
  request("/event", rt::Value(rt::Record{{"event", event}, {"data", std::move(value)}}).toJson());
}

void DeviceSharedObject::dump() const {
  textDebug("Dump--------------");
  for (const auto& [key, value] : data())
    textDebug(key + ": " + (value.isNull() ? "null" : value.toText()));
}

// The flag lets several failures, such as a timeout and then a failed request, raise the event
// once.
void DeviceSharedObject::dsoOffline() {
  if (std::exchange(_offline, true))
    return;
  _timeout.cancel();
  dispatch(EVENT_OFFLINE);
}

void DeviceSharedObject::connect() const {
  throw rt::Error("connect() is unavailable for the DeviceSharedObject class");
}

void DeviceSharedObject::send() const {
  throw rt::Error("send() is unavailable for the DeviceSharedObject class");
}

void DeviceSharedObject::fetch() {
  // Started before the request, so that a reply or dsoOffline has a timer to cancel.
  _timeout = after(TIMEOUT_SECONDS, [this] {
    textDebug("Manual Timeout triggered.  DSO if offline.");
    dsoOffline();
  });
  if (_context == "desktop")
    dsoOffline();
  else
    request("/", std::nullopt);
}

// Sends all the client's values each time, not just the changed one. From "coins", "s.rate" and
// "s:packageNames" only "coins" goes out.
void DeviceSharedObject::push() {
  rt::Record clientValues;
  for (const auto& [key, value] : data())
    if (!isServerKey(key))
      clientValues.set(key, value);
  request("/", rt::Value(std::move(clientValues)).toJson());
}

// The body decides the kind of request: without one, "/" fetches the values; with one, it pushes
// them.
void DeviceSharedObject::request(std::string_view path, std::optional<std::string> body) {
  rt::HttpRequest request{
      .url = rt::joinUrl(rt::descriptor().service("deviceStore"), path),
      .body = std::move(body),
      .headers = {{"dso-zudi", _zudi}, {"dso-package", _packageName}, {"dso-ctx", _context}}};
  logRequest(request);
  rt::fetch(this, std::move(request), [this](const rt::Result<rt::HttpResponse>& response) {
    if (response)
      return onReply(response->body);
    textDebug("DSO: IO Error event:" + response.error());
    dsoOffline();
  });
}

void DeviceSharedObject::onReply(const std::string& text) {
  _timeout.cancel();
  const auto reply = rt::Value::tryJson(text);
  if (!reply) {
    // Taking this for a synchronisation would push the defaults over the values that the server holds.
    rt::trace("Error:" + text);
    dsoOffline();
  } else if (!reply->record().has("subObjects")) {
    rt::trace("API Error:" + text);
  } else {
    merge(*reply);
    _synced = true;
    // Saves through the store itself, since this class's flush would push the values just received
    // back to the server.
    _local.flush();
    dispatch(EVENT_SYNCED);
  }
}

// The server's values win over local ones of the same name, and names it does not mention keep
// theirs. A server setting "rate" is stored as "s.rate", where getServerSetting("rate") looks for
// it. The package names are replaced as a whole, each turned to text.
void DeviceSharedObject::merge(const rt::Value& reply) {
  for (const auto& [name, value] : reply["subObjects"].record())
    data().set(name, value);
  for (const auto& [name, value] : reply["serverSettings"].record())
    data().set("s." + name, value);
  rt::List packageNames;
  for (const rt::Value& name : reply["packageNames"].list())
    packageNames.emplace_back(name.toText());
  data().set(PACKAGE_NAMES, std::move(packageNames));
}

} // namespace shell
