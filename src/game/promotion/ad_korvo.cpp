/*
 * Reads the promoted games of each platform from a JSON configuration and answers queries about
 * them. init() picks server or package by the connection state of that moment, and parse() then
 * adds the requested platforms that are still unread and fires onInitComplete. After that a
 * platform's list stays as it was read, while its active flag can still change. The path getters
 * work out their base anew on each call, so their answer can move between server and package.
 */
#include "game/promotion/ad_korvo.hpp"

#include "game/promotion/ad_korvo_constants.hpp"
#include "game/promotion/ad_korvo_utils.hpp"
#include "runtime/core/descriptor.hpp"
#include "runtime/io/file.hpp"
#include "runtime/io/http.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace game {
namespace {

using namespace AdKorvoConstants;

constexpr double PROBE_SECONDS = 30;

rt::Ref<rt::ReachabilityMonitor> makeMonitor() {
  const std::string page = rt::descriptor().service("reachability");
  // An empty page address goes with an interval of 0 instead of 30.
  return rt::make<rt::ReachabilityMonitor>(page, page.empty() ? 0 : PROBE_SECONDS);
}

/// In the configuration it is 0, as a number or a text, that means "on".
bool isSwitchedOn(const rt::Value& entry) {
  return rt::parseNumber(entry["active"].toText()) == 0.0;
}

rt::Ref<const AdList> readAds(const std::string& platform, const rt::List& entries) {
  const rt::Value ownId = AdKorvoUtils::getAppId();
  const auto ads = std::make_shared<AdList>();
  for (const rt::Value& entry : entries) {
    // The running game is left out of its own promotion: an entry is dropped when its appId equals
    // the id in the descriptor.
    if (entry["appId"] == ownId)
      continue;
    ads->push_back(std::make_shared<AdKorvoData>(
        AdKorvoData{.platform = platform,
                    .isActive = isSwitchedOn(entry),
                    .gameTitle = entry["gameTitle"].toText(),
                    .gameType = entry["gameType"].toText(),
                    .gameGraphicName = entry["gameGraphicName"].toText(),
                    .playButtonGraphicName = entry["playButtonGraphicName"].toText(),
                    .gameUrl = entry["gameUrl"].toText()}));
  }
  return ads;
}

} // namespace

AdKorvo::AdKorvo() : _monitor(makeMonitor()) {
  // The listener is added before start(), so that no status event can slip by between the two.
  listen(_monitor, rt::StatusEvent::STATUS, [this] { onInternetStatusChanged.dispatch(); });
  _monitor->start();
}

void AdKorvo::init(std::vector<std::string> platforms) {
  _appAdsSystems = std::move(platforms);
  // Platforms read by an earlier call need no second load. An empty request also ends here, since
  // all_of holds for an empty range.
  if (std::ranges::all_of(_appAdsSystems,
                          [this](const auto& name) { return _advertisingSystems.contains(name); }))
    return onInitComplete.dispatch();

  const std::string address = rt::joinUrl(basePath(), CONFIGURATION_FILE);
  if (!internetConnectionAvailable())
    return parse(AdKorvoUtils::loadJSON(address));

  rt::fetch(this, rt::HttpRequest::get(address), [this](const rt::Result<rt::HttpResponse>& reply) {
    // A failed request throws before parse() is reached, so onInitComplete does not fire for it.
    if (!reply)
      throw rt::Error(fmt::format("Can't load {}", CONFIGURATION_FILE));
    parse(rt::Value::fromJson(reply->body));
  });
}

void AdKorvo::parse(const rt::Value& configuration) {
  const rt::Value& entries = configuration["adKorvo"];
  if (!entries.isList())
    throw rt::Error(fmt::format("{} has no list \"adKorvo\".", CONFIGURATION_FILE));

  for (const rt::Value& entry : entries.list()) {
    const std::string platform = entry["platform"].toText();
    // The first entry of a platform wins. Skipping known platforms also keeps a flag that
    // setSystemActivity() has changed. A requested platform that the configuration lacks stays
    // unread, so a later init() for it loads again.
    if (std::ranges::count(_appAdsSystems, platform) > 0 && !_advertisingSystems.contains(platform))
      _advertisingSystems[platform] = {isSwitchedOn(entry), readAds(platform, entry["ads"].list())};
  }
  onInitComplete.dispatch();
}

rt::Ref<const AdList> AdKorvo::getAds(const std::string& adSystem, bool onlyActive) const {
  if (!getSystemActivity(adSystem))
    return nullptr;
  // at() finds its key, because getSystemActivity() returns true for known platforms only.
  const auto& all = _advertisingSystems.at(adSystem).ads;
  if (!onlyActive)
    return all;
  // The filtered list is new but points to the same game objects as the full one. It may be empty,
  // which differs from the null of a platform that is off.
  const auto active = std::make_shared<AdList>();
  std::ranges::copy_if(*all, std::back_inserter(*active), &AdKorvoData::isActive);
  return active;
}

void AdKorvo::setSystemActivity(const std::string& adSystem, bool active) {
  if (const auto found = _advertisingSystems.find(adSystem); found != _advertisingSystems.end())
    found->second.active = active;
}

bool AdKorvo::getSystemActivity(const std::string& adSystem) const {
  const auto found = _advertisingSystems.find(adSystem);
  return found != _advertisingSystems.end() && found->second.active;
}

std::string AdKorvo::getResourcePath() const {
  return rt::joinUrl(basePath(), RESOURCES_PATH);
}

std::string AdKorvo::getGameGraphicPath(const std::string& platform) const {
  return rt::joinUrl(basePath(), platform + "/");
}

std::string AdKorvo::basePath() const {
  return internetConnectionAvailable()
             ? rt::joinUrl(rt::descriptor().service("promotion"), AD_KORVO_SERVER_URL)
             : rt::File(rt::Folder::Package, AD_KORVO_DATA_PATH).address();
}

} // namespace game
