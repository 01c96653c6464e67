/*
 * Turns the `ctx` setting into the facts by which stores differ. A key selects a table row, the
 * row's store goes to the constructor, and the constructor derives the name, addresses, flags and
 * link handler from it. The packaged direct links arrive separately through a load callback; until
 * then, or when loading fails, `directLinks` is empty and findDirectLink answers null.
 */
#include "shell/store/app_context.hpp"

#include "runtime/core/descriptor.hpp"
#include "runtime/io/load.hpp"
#include "runtime/io/url.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"

#include <algorithm>
#include <array>

namespace shell {
namespace {

using enum PlatformType;

// One accepted value of `ctx`. Several keys may share a store: "appebee" gives GOOGLEPLAY, so its
// context has Google Play's name, links and referrer suffix.
struct ContextKey {
  std::string_view key;
  PlatformType store;
  std::string_view logLine;
};

// Stands in for a key that the table lacks. Keys are compared exactly, so "Amazon" with a capital
// ends up here too.
constexpr ContextKey FALLBACK{"", DESKTOP, "Unkown Context"};
constexpr auto CONTEXT_KEYS = std::to_array<ContextKey>({
    {"nook", NOOK, "Nook Context"},
    {"nookhub", NOOK, "NookHub Context"},
    {"amazon", AMAZON, "Amazon Context"},
    {"appworld", APPWORLD, "AppWorld Context"},
    {"nabi", NABI, "Nabi Context"},
    {"googleplay", GOOGLEPLAY, "Google Context"},
    {"tstore", TSTORE, "tStore Context"},
    {"appebee", GOOGLEPLAY, "appebee Context"},
    {"ark", ARK, "Ark Context"},
    {"meep", MEEP, "Meep Context"},
    {"mobil8", MOBILE8, "Mobil8 Context"},
    {"opera", OPERA, "Opera Context"},
    {"synapsy", SYNAPSY, "Synapsy"},
    {"mobiroo", MOBIROO, "Ark Context"},
    {"samsung", SAMSUNG, "Samsung Context"},
    {"desktop", DESKTOP, "Desktop Context"},
    {"snappcloud", SNAPPCLOUD, "SnappCloud Context Created"},
    {"ios", IOS, "iOS Context Created"},
});

// Works from the store that was asked for, not from `platform`, which is ARK for Mobiroo. The web
// addresses stop where the package id has to follow. Stores without a case get the text "NA", so a
// test for an empty string would not find them.
std::string defaultDirectLinkOf(PlatformType store) {
  switch (store) {
  case AMAZON:
  case DESKTOP:
    return AppContext::webStoreAddress("amazonStore", "http://www.amazon.com", "/gp/mas/dl/android?p=");
  case GOOGLEPLAY:
    return AppContext::webStoreAddress("googlePlayStore", "https://play.google.com",
                                       "/store/apps/details?id=");
  case OPERA:
    return AppContext::webStoreAddress("operaStore", "http://apps.opera.com", "/en_ua/?package=");
  case SYNAPSY:
    return AppContext::webStoreAddress("synapsyStore", "http://download.synapsy.example", "/zbqmobile/apk/");
  case MEEP:
    return "meepstore://details?id=";
  case SAMSUNG:
    return "samsungapps://ProductDetail/";
  default:
    return std::string(AppContext::NO_DIRECT_LINK);
  }
}

rt::Ref<IURLHandler> urlHandlerOf(PlatformType store) {
  switch (store) {
  case NOOK:
    return rt::make<NookURLHandler>();
  case NABI:
    return rt::make<NabiURLHandler>();
  case SNAPPCLOUD:
    return rt::make<SnappCloudURLHandler>();
  case IOS:
    return rt::make<iOSURLHandler>();
  default:
    return rt::make<StandardURLHandler>();
  }
}

} // namespace

rt::Ref<AppContext> AppContext::forSetting(std::string_view key) {
  const auto found = std::ranges::find(CONTEXT_KEYS, key, &ContextKey::key);
  const ContextKey& row = found == CONTEXT_KEYS.end() ? FALLBACK : *found;
  textDebug(std::string(row.logLine));
  return rt::make<AppContext>(row.store);
}

// Mobiroo goes by Ark's name on the servers, but unlike Ark it allows more games.
AppContext::AppContext(PlatformType store)
    : platform(store == MOBIROO ? ARK : store), urlHandler(urlHandlerOf(store)), testing(store == DESKTOP),
      useMoreGames(store != ARK && store != MOBILE8),
      moreGamesBaseURL(rt::joinUrl(rt::descriptor().service("moreGames"), "")),
      inGameAdURL(rt::withQuery(rt::joinUrl(rt::descriptor().service("advertSelector"), "/selector/ads/"),
                                {{"d", getPlatformName()}})),
      localAdURL("ads/adverts-" + getPlatformName() + ".xml"), defaultDirectLink(defaultDirectLinkOf(store)) {
  // The initialisers above call getPlatformName, which reads `platform`. That works because the
  // class declares `platform` ahead of the address fields, and members are initialised in the
  // order of declaration; moving it below them would make the names come from an unset value.
  rt::loadText(this, "directLinks.xml", [this](const rt::Result<std::string>& text) {
    if (text)
      readDirectLinks(*text);
    else
      textDebug("Error loading direct link XML.");
  });
}

std::string AppContext::webStoreAddress(std::string_view service, std::string_view usualHost,
                                        std::string_view path) {
  // An empty answer from the descriptor selects the usual host, so a build can redirect a store
  // without a change here.
  const std::string host = rt::descriptor().service(service);
  return rt::joinUrl(host.empty() ? usualHost : host, path);
}

// The pointer leads into `directLinks`. It must not be kept while links may still be loading,
// since appending to the vector can move its entries.
const AppPurchasePageLinks* AppContext::findDirectLink(std::string_view packageName) const {
  const auto found = std::ranges::find(directLinks, packageName, &AppPurchasePageLinks::packageName);
  return found == directLinks.end() ? nullptr : &*found;
}

// The "%3D" is an encoded equals sign, which keeps the source inside the one `referrer` parameter:
// the id "app1" gives "&referrer=utm_source%3Dapp1". The leading "&" requires a link that already
// has a query.
std::string AppContext::referrerSuffix() {
  return "&referrer=utm_source%3D" + ALSettings::applicationId();
}

void AppContext::readDirectLinks(const std::string& text) {
  textDebug("links loaded");
  const std::string suffix = platform == GOOGLEPLAY ? referrerSuffix() : "";
  try {
    // The element is chosen by platform name, so Mobiroo reads the links listed under "ark".
    // Entries appended before an error stay in the list.
    for (const rt::Xml& link : rt::Xml::parse(text).child(getPlatformName()).children("link"))
      directLinks.push_back({link.attribute("name"), link.attribute("uri") + suffix});
  } catch (const rt::Error&) {
    textDebug("Could not parse direct link xml data.");
  }
}

} // namespace shell
