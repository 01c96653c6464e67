/*
 * Lists the builds that the soak tests run, each a packaged descriptor with optional settings and
 * simulated advert networks. A network's answers are installed before the launch, while its events
 * are only a stock from which a random player or calmNetworks emits some later. The list is built
 * once and never changes, so tests can hold references into it.
 */
#include "play/soak/builds.hpp"

#include "runtime/io/disk.hpp"

#include <fmt/core.h>

namespace test {
namespace {

std::vector<Build::Network> directNetworks() {
  Build::Network mediaBrix{"brinmoor.mediaBrix", {}, {{"started", ""}}};
  // Two zones with four codes each make eight events, besides the one above that has no zone.
  for (const char* zone : {"Android_Rewards", "Android_Rescue"})
    for (const char* code : {"ready", "unavailable", "rewardConfirmed", "closed"})
      mediaBrix.events.emplace_back(code, zone);
  return {mediaBrix,
          {"brinmoor.adColony",
           {{"isSupported", true}, {"isV4VCAvailable", true}},
           {{"V4VCReward|true", ""}, {"V4VCReward|false", ""}}},
          {"brinmoor.adMob", {{"isSupported", true}}, {{"failedToReceive", "no fill"}}},
          {"brinmoor.chartboost", {}, {{"failed", "no fill"}}}};
}

Build::Network mediation() {
  Build::Network library{"com.zbq.airconnector",
                         {},
                         {{"onInterstitialAdsAvailable", ""},
                          {"onInterstitialAdDismissed", ""},
                          {"onInterstitialAdFailed", ""},
                          {"onShowMoreGamesDismissed", ""}}};
  // RewardedAdReady stands twice to double its odds: two in six draws among these events of a
  // placement. The names come out as, say, onSuccessRewardedAdReady.
  for (const char* placement : {"Success", "Helper", "Neutral"})
    for (const char* news : {"RewardedAdReady", "RewardedAdReady", "RewardedAdUnavailable", "RewardGranted",
                             "RewardedAdDismissed", "RewardedAdFailed"})
      library.events.emplace_back(fmt::format("on{}{}", placement, news), "firstNeutral");
  return library;
}

} // namespace

// Adds the settings at the end of the description of the packaged file, which itself stays as it
// is. Without settings the text comes back unchanged.
std::string Build::descriptorText() const {
  std::string settings;
  for (const auto& [key, value] : addedSettings)
    settings += fmt::format("<text xml:lang=\"{}\">{}</text>\n", key, value);
  return rt::replaceAll(rt::readFile(rt::Environment::findPackage() / "descriptors" / descriptor),
                        "</description>", settings + "</description>");
}

void Build::installNetworks(TestApp& app) const {
  for (const Network& network : networks)
    app.installExtension(network.extension, network.answers);
}

// Only the code ready is sent, with each level it is listed for. With the direct networks that
// makes two events, for Android_Rewards and Android_Rescue; a build without such a code gets none.
void Build::calmNetworks(TestApp& app) const {
  for (const Network& network : networks)
    for (const auto& [code, level] : network.events)
      if (code == "ready")
        app.emit(network.extension, code, level);
}

const std::vector<Build>& builds() {
  static const std::map<std::string, std::string> DIRECT{{"mbr", "appID,1;mode,both"},
                                                         {"adc", "appID,app;rewardZone,zone"},
                                                         {"adm", "unit"},
                                                         {"cbi", "app"},
                                                         {"cbs", "signature"}};
  // Devices look builds up by name and take the first match, so names must be unique.
  static const std::vector<Build> BUILDS{
      {"Player", "player.xml"},
      {"Store", "store.xml"},
      {"Picker", "picker.xml"},
      {"StoreWithNetworks", "store.xml", DIRECT, directNetworks()},
      {"PickerWithNetworks", "picker.xml", DIRECT, directNetworks()},
      {"StoreWithMediation",
       "store.xml",
       {{"zbq", "includeSuccess,true;includeHelper,true;includeNeutral,true"}},
       {mediation()}}};
  return BUILDS;
}

// GoogleTest finds this by argument lookup and uses it to name the parameterised tests, so a
// build's name may hold only letters, digits and underscores.
void PrintTo(const Build& build, std::ostream* out) {
  *out << build.name;
}

} // namespace test
