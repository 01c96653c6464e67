/*
 * Turns a request for an interstitial into a call on one network adapter. Adapters register
 * themselves, and the server's weights arrive in their own time; `showAd` then runs the gates and
 * picks an adapter, by random position or by a weighted name. An adapter that fails calls
 * `showBackupAd`, which works from what `showAd` left behind: the location, the current network,
 * the failed names and the count of backups. That state belongs to the latest request, and a new
 * one starts it over.
 */
#include "shell/ads/interstitial_ad_manager.hpp"

#include "runtime/io/http.hpp"
#include "shell/ads/surroundings.hpp"
#include "shell/ads/utility.hpp"
#include "shell/device/device_shared_object.hpp"
#include "shell/device/zudi.hpp"
#include "shell/services/game_services_manager.hpp"
#include "shell/services/qv_game_data_api.hpp"
#include "shell/services/retention_manager.hpp"
#include "shell/startup/platform_extensions.hpp"
#include "shell/startup/qv_game_wrapper.hpp"
#include "shell/store/app_context.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace shell {
namespace {

/// The counted request that the newsletter offer may take.
constexpr int NEWSLETTER_REQUEST = 8;
constexpr std::size_t MOST_BACKUPS = 5;
constexpr int MOST_BACKUP_DRAWS = 100;

// The number of requests to let pass before the first ad. An empty `ask` counts as 0, and 0
// becomes 1 when `qui` is "true". Text that is not a number gives 0 even then, since a missing
// value does not equal 0.
double initialSkipCount() {
  const std::string asked = setting("ask");
  const auto count = rt::trim(asked).empty() ? 0 : rt::parseNumber(asked);
  if (count == 0 && ALSettings::is("qui", "true"))
    return 1;
  return count.value_or(0);
}

bool holds(const std::vector<std::string>& list, const std::string& item) {
  return std::ranges::find(list, item) != list.end();
}

// A forced view passes this gate alone; the other gates are not told of it.
bool gameServicesForbid(bool forcedView) {
  if (!GameServicesManager::instance().disableAds())
    return false;
  textDebug("Skipping ad because of game service said so.");
  if (forcedView)
    textDebug("Except we don't, it was a forced view.  Showing anyways.");
  return !forcedView;
}

/// Counts the request with the rating prompt, which shows itself on the count that meets its conditions.
bool givesWayToRatingPrompt() {
  if (!QVGameWrapper::instance().useRatingPrompt)
    return false;
  // Read before the count goes up, so that only the request which turns the answer from false to
  // true gives way. Once the conditions are met, later requests go on to an ad.
  const bool metBefore = RatingPrompt::areRatingConditionsMet();
  RatingPrompt::incrementEventCount();
  return !metBefore && RatingPrompt::areRatingConditionsMet();
}

// Without a store, ads stay on.
bool isSwitchedOffOnThisDevice() {
  const DeviceSharedObject* store = DeviceSharedObject::instance();
  if (!store || store->data()["air." + ALSettings::applicationId() + "_disableAds"] != rt::Value("true"))
    return false;
  textDebug("Ads are disabled on this device.");
  return true;
}

} // namespace

InterstitialAdManager::InterstitialAdManager() : _adSkipCount(initialSkipCount()) {
  textDebug("Intersitial Ad Manager Created");
  requestWeights();
}

void InterstitialAdManager::requestWeights() {
  const QVGameWrapper& shell = QVGameWrapper::instance();
  const rt::Fields query{{"c", shell.ctx->getPlatformName()},
                         {"o", shell.orientation},
                         {"p", ALSettings::applicationId()},
                         {"d", ZUDI::getZUDI()}};
  const std::string address = rt::withQuery(QVGameDataAPI::url("/api/network"), query);
  textDebug("ad provider request:" + address);
  // The lookup runs when the reply is read, so it knows the adapters that have registered by then,
  // not just those present at the request.
  rt::fetch(this, rt::HttpRequest::get(address), [this](const rt::Result<rt::HttpResponse>& reply) {
    if (!reply)
      return textDebug("error receiving json data");
    _weights.read(reply->body, [this](const std::string& name) { return findProvider(name) != nullptr; });
  });
}

void InterstitialAdManager::includeAdProvider(rt::Ref<AdNetworkBase> adProvider) {
  // The default must be noted here, because the shuffle below loses the order of registration.
  if (_adProviders.empty())
    _defaultProvider = adProvider;
  _adProviders.push_back(std::move(adProvider));
  Utility::shuffleKnuth(_adProviders);
}

void InterstitialAdManager::receiveGameState(const std::string& gameState) {
  textDebug("IntersitialAdManager::receiveGameState : " + gameState);
  // With `gta` set to "menu,win", the state "win" asks for an ad at "win_autoAd", which passes the
  // same gates as any other. The adapters hear of the state either way.
  if (const auto states = ALSettings::getSetting("gta"); states && holds(rt::split(*states, ","), gameState))
    showAd(gameState + "_autoAd");
  for (const auto& provider : _adProviders)
    provider->receiveGameState(gameState);
}

void InterstitialAdManager::showAd(const std::string& location, bool forcedView) {
  _backupCount = 0;
  _lastLocation = location;
  _failedNetworks.clear();
  if (!passesGates(forcedView))
    return;

  textDebug(fmt::format("ShowAd Request. Ad Number:{}", _adCount));
  if (_adProviders.empty())
    return textDebug("No Ad Providers Available");
  // Set before the adapter is called, since it may ask for a backup from within its own `showAd`.
  _currentNetwork = &chooseProvider();
  trackEvent("AdCalled-" + _currentNetwork->networkName());
  _currentNetwork->showAd(location);
}

bool InterstitialAdManager::passesGates(bool forcedView) {
  // A skipped request is not counted: with a skip count of 2, the third request is ad number 1.
  if (takesSkip())
    return false;
  ++_adCount;
  // The first gate that refuses ends the test, so the order matters: a request that the game
  // services forbid does not count towards the rating prompt.
  return !(gameServicesForbid(forcedView) || givesWayToRatingPrompt() || givesWayToNewsletter() ||
           isSwitchedOffOnThisDevice());
}

// The count may be a fraction: 1.5 skips two requests, going to 0.5 and then to -0.5.
bool InterstitialAdManager::takesSkip() {
  if (_adSkipCount <= 0)
    return false;
  textDebug("Skipping ad because of ad skip count:" + rt::formatNumber(_adSkipCount));
  --_adSkipCount;
  return true;
}

bool InterstitialAdManager::givesWayToNewsletter() const {
  if (_adCount != NEWSLETTER_REQUEST)
    return false;
  textDebug("IntersitialAdManager: Checking for email opt-in");
  if (!RetentionManager::instance().showEmailSignUpAd())
    return false;
  textDebug("IntersitialAdManager: Skipping ad because we are showing email sign up.");
  return true;
}

// Needs at least one registered adapter, for the random index as for the default; `showAd` checks
// this first.
AdNetworkBase& InterstitialAdManager::chooseProvider() const {
  if (_weights.networkMode() == "all") {
    const std::size_t index = Utility::randomIndex(_adProviders.size());
    textDebug(fmt::format("number of providers:{}", _adProviders.size()));
    textDebug(fmt::format("pick num:{}", index));
    return *_adProviders[index];
  }
  const std::string name = _weights.selectNetwork();
  textDebug("selecting network.  Trying for:" + name);
  return providerOrDefault(name);
}

AdNetworkBase* InterstitialAdManager::findProvider(const std::string& networkName) const {
  const auto found = std::ranges::find(_adProviders, networkName, &AdNetworkBase::networkName);
  return found == _adProviders.end() ? nullptr : found->get();
}

AdNetworkBase& InterstitialAdManager::providerOrDefault(const std::string& networkName) const {
  AdNetworkBase* provider = findProvider(networkName);
  textDebug(provider ? "found network" : "network not found, using default");
  return provider ? *provider : *_defaultProvider;
}

void InterstitialAdManager::showBackupAd() {
  if (!_currentNetwork)
    return;
  textDebug(fmt::format("showing backup ad. provider count:{}", _backupCount));
  _failedNetworks.push_back(_currentNetwork->networkName());
  // When weighted draws succeed, five backups are tried and the sixth call gives up.
  if (++_backupCount > MOST_BACKUPS)
    return textDebug("Unable to show an ad");

  if (AdNetworkBase* backup = drawBackup()) {
    _currentNetwork = backup;
    backup->showAd(_lastLocation);
  } else {
    showBackupByPosition();
  }
}

// Draws by weight until a name comes up that has not failed in this request. The limit on draws
// ends the search when the weights keep yielding failed names; null then sends the caller to the
// list.
AdNetworkBase* InterstitialAdManager::drawBackup() const {
  for (int draw = 0; draw < MOST_BACKUP_DRAWS; ++draw) {
    const std::string name = _weights.selectNetwork();
    if (!holds(_failedNetworks, name))
      return &providerOrDefault(name);
    textDebug("Network:" + name + " has already failed.  Trying for another.");
  }
  return nullptr;
}

// Shares `_backupCount` with `showBackupAd` as its position in the list. The two call each other
// when the adapter found is the one named by the network mode, and this ends because the count
// rises each time.
void InterstitialAdManager::showBackupByPosition() {
  if (_backupCount >= _adProviders.size())
    return textDebug("no more backup ad providers.");
  AdNetworkBase& backup = *_adProviders[_backupCount++];
  textDebug("selected:" + backup.networkName());
  if (backup.networkName() != _weights.networkMode())
    return backup.showAd(_lastLocation);
  textDebug("This the primary network.  Selecting another.");
  showBackupAd();
}

// The shuffle lets a different adapter come first each time, and it also reorders the list that
// backups by position walk through.
AdNetworkBase* InterstitialAdManager::moreGamesProvider() {
  Utility::shuffleKnuth(_adProviders);
  const auto found = std::ranges::find_if(_adProviders, &AdNetworkBase::isSupportsMoreGames);
  return found == _adProviders.end() ? nullptr : found->get();
}

void InterstitialAdManager::showMoreGames() {
  if (AdNetworkBase* provider = moreGamesProvider())
    provider->showMoreGames();
}

} // namespace shell
