/*
 * Sets up a game whose ad networks, servers and reward movies are under a test's control. The fake
 * networks write what they are asked into one list owned by the app, while analytics events and
 * extension calls are read back from the app's outbox. Settings and movies are in place when the
 * constructor ends, so a test can still change files before it starts the game.
 */
#include "shell/ads/ads_app.hpp"

#include "support/archive.hpp"

namespace test {
namespace {

// The first frame offers the choice, "sureButton" leads to the second and "noThanksButton" to the
// third. The buttons stand side by side, and those of the other two movies lie lower, so a tap
// meant for one cannot hit another.
constexpr const char* OPT_IN = R"(
  <text name="achievementText" width="300" height="40"/>
  <text name="rewardText" y="50" width="300" height="40"/>
  <group name="sureButton" y="100" goto="2"><rect width="90" height="40"/></group>
  <group name="noThanksButton" x="100" y="100" goto="3"><rect width="90" height="40"/></group>
  <group name="btn_claimReward" x="200" y="100"><rect width="90" height="40"/></group>
  <group name="btn_cancel" x="300" y="100"><rect width="90" height="40"/></group>
  <frame hide="rewardText btn_claimReward btn_cancel"/>
  <frame show="rewardText btn_claimReward" hide="btn_cancel"/>
  <frame show="btn_cancel" hide="rewardText btn_claimReward"/>)";
/// Its parts lie one level down, in the first child.
constexpr const char* SUCCESS = R"(<group>
  <text name="finalRewardText" width="300" height="40"/>
  <group name="btn_closeConfirmation" y="200"><rect width="90" height="40"/></group></group>)";
constexpr const char* FAILURE =
    R"(<group name="btn_closeFailure" y="300"><rect width="90" height="40"/></group>)";

std::string movieOf(const std::string& children) {
  return zipOf({{"movie.xml", R"(<movie width="1024" height="600">)" + children + "</movie>"}});
}

Setup inStore(Settings settings, Setup setup, const std::string& server) {
  // `insert` leaves existing keys alone, so a test's own values win: {"ctx", "ark"} stays "ark"
  // and only gains "dbg".
  settings.insert({{"ctx", "googleplay"}, {"dbg", "logcat"}});
  setup.settings = std::move(settings);
  setup.services.insert({{"gameData", server}, {"advertSelector", server}});
  return setup;
}

} // namespace

void FakeNetwork::setUp() {
  serveInterstitials();
  serveRewardedVideos();
}

void FakeNetwork::showAd(const std::string& location) {
  // Noted before the backup is asked for, so a network that steps in appears after this one in the
  // list.
  _asked.push_back(networkName() + "@" + location);
  if (failsInterstitials)
    shell::interstitialAdManager().showBackupAd();
}

void FakeNetwork::receiveGameState(const std::string& gameState) {
  _asked.push_back(networkName() + ":" + gameState);
}

void FakeNetwork::showRewardedVideo() {
  // Noted before the throw, so a test can see that a broken network was asked.
  _asked.push_back(networkName() + " video");
  if (throwsOnVideo)
    throw rt::Error("The SDK broke.");
}

AdsApp::AdsApp(Settings settings, Setup setup)
    : HostedGame(inStore(std::move(settings), std::move(setup), url())) {
  // The server is the first base class and therefore runs before the game is built, which lets the
  // initialiser above pass on its `url()`.
  replaceFile("brandOptIn-l.movie", movieOf(OPT_IN));
  replaceFile("rewardSuccess-l.movie", movieOf(SUCCESS));
  replaceFile("rewardFailure-l.movie", movieOf(FAILURE));
}

FakeNetwork& AdsApp::addNetwork(const std::string& name) {
  // The networks share one list, so their entries stand in the order of the calls.
  return *rt::make<FakeNetwork>(name, _asked);
}

Texts AdsApp::tracked() const {
  constexpr std::string_view PREFIX = "TrackingManager: ";
  Texts events;
  for (const std::string& line : outbox().log)
    if (const auto at = line.find(PREFIX); at != std::string::npos)
      events.push_back(line.substr(at + PREFIX.size()));
  return events;
}

Texts AdsApp::callsOf(std::string_view extensionId) const {
  Texts calls;
  for (const auto& made : outbox().calls)
    if (made.extension == extensionId)
      calls.push_back(made.name + (made.args.empty() ? "" : rt::Value(made.args).toJson()));
  return calls;
}

void AdsApp::showAd(const std::string& location, bool forced) {
  run([&] { shell::interstitialAdManager().showAd(location, forced); });
}

} // namespace test
