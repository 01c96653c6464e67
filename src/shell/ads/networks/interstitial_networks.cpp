/*
 * Starts the interstitial SDKs whose start or show takes steps of their own, and turns a failed
 * show into a backup advert. A `setUp` that runs to its end finishes by calling
 * `serveInterstitials`. A `showAd` tells the base class the location and then calls the SDK,
 * except that Fuse must first find out whether it has an advert. A refusal may come as the call's
 * own answer, through a callback or as a status event, and goes to `showBackupAd`. The last class
 * only ties an SDK to the application's activation.
 */
#include "shell/ads/networks/interstitial_networks.hpp"

#include "runtime/core/descriptor.hpp"
#include "runtime/display/input_events.hpp"
#include "runtime/platform/application.hpp"
#include "shell/ads/surroundings.hpp"

#include <fmt/core.h>

namespace shell {

void AdMobAd::setUp() {
  if (checkSupport())
    sdk().call("initialize", {setting("adm")});
  // This adapter loads only from `showAd`, so a failed load leaves a requested show unfilled and
  // the backup takes its place. Only the second tracking event carries the reason.
  on("failedToReceive", [this](const std::string& reason) {
    track("adFailed-");
    trackEvent("adFailed-" + networkName() + "-" + reason);
    interstitialAdManager().showBackupAd();
  });
  serveInterstitials();
}

void AdMobAd::showAd(const std::string& location) {
  constexpr bool SHOW_WHEN_LOADED = true;
  AdNetworkBase::showAd(location);
  sdk().call("loadInterstitial", {setting("adm"), SHOW_WHEN_LOADED});
}

void HualeAd::setUp() {
  listen(rt::application(), rt::KeyEvent::DOWN, [this](rt::KeyEvent& key) {
    if (key.keyCode != rt::KeyEvent::BACK)
      return;
    // The first call stops the platform's default for the back key and the second keeps later
    // listeners from handling the same press, so that the SDK's `onQuit` answers it instead.
    key.preventDefault();
    key.stopImmediatePropagation();
    sdk().call("onQuit");
  });
  serveInterstitials();
}

void HualeAd::showAd(const std::string& location) {
  constexpr int MODE_INTERSTITIAL = 2;
  constexpr int POSITION_LEVEL_PASSED = 102;
  AdNetworkBase::showAd(location);
  sdk().call("showAd", {MODE_INTERSTITIAL, POSITION_LEVEL_PASSED});
}

void XplodeAd::setUp() {
  const std::string appHandle = subSetting("xpl", "appHandle");
  textDebug("Starting Xplode with the app handle " + appHandle);
  sdk().call("initialize", {appHandle, subSetting("xpl", "appSecret"),
                            rt::Function(this, [] { textDebug("Xplode is init complete."); })});
  serveInterstitials();
}

void XplodeAd::showAd(const std::string& location) {
  AdNetworkBase::showAd(location);
  sdk().call("presentPromotion", {"intersitial"});
}

void XplodeAd::showMoreGames() {
  sdk().call("presentPromotion", {"moregames"});
}

void FuseBoxAd::setUp() {
  _onAvailability = rt::Function(this, bound(&FuseBoxAd::onAvailability));
  _onCompleted = rt::Function(this, [] { textDebug("Fusebox completed."); });
  on("SessionStartReceived", [this] { _isReady = true; });
  on("AdAvailabilityRequestAdNotAvialable", &FuseBoxAd::backUpOnce);
  on("LOGGING", [](const std::string& line) { textDebug(line); });
  sdk().call("startSession", {setting("fus")});
  serveInterstitials();
}

void FuseBoxAd::showAd(const std::string&) {
  // Before the session has started the SDK is not asked at all. `_adRequested` stays false, so a
  // late refusal cannot bring a second backup.
  if (!_isReady) {
    textDebug("Fusebox, hasn't been initialized yet. Showing backup ad.");
    return interstitialAdManager().showBackupAd();
  }
  _adRequested = true;
  sdk().call("checkAdAvailable", {_onAvailability});
}

void FuseBoxAd::onAvailability(bool available, int errorCode) {
  if (!available || errorCode != 0) {
    textDebug(fmt::format("Fusebox has no ad. Error code: {}", errorCode));
    return backUpOnce();
  }
  // The base class hears of the show only once an advert is known to exist. The location is a
  // fixed text because the callback does not carry the one given to `showAd`.
  AdNetworkBase::showAd("fuseCallBack");
  sdk().call("showAd", {_onCompleted});
}

// A refusal can arrive through the callback and as an event. Whichever comes first clears
// `_adRequested` and shows the backup; the second finds it false and only logs.
void FuseBoxAd::backUpOnce() {
  if (std::exchange(_adRequested, false))
    interstitialAdManager().showBackupAd();
  else
    textDebug("Fusebox, An ad was not requested so we don't to a backup");
}

void PellmarkAd::setUp() {
  if (!checkSupport())
    return;
  sdk().call("create", {setting("pmk")});
  sdk().call("beginRequestingInterstitials");
  serveInterstitials();
}

void PellmarkAd::showAd(const std::string& location) {
  AdNetworkBase::showAd(location);
  // The answer comes with the call: any text but "Presented" counts as a failure.
  if (sdk().call("presentInterstitial", {"interstitial"}).toText() == "Presented")
    return;
  textDebug("Ad failed for:" + networkName());
  interstitialAdManager().showBackupAd();
}

void MobileCoreAd::setUp() {
  sdk().call("initialize", {rt::descriptor().service("mobileCoreHash"), "debug", "allUnits"});
  // Show errors are told by the event's level, while `on` selects by code, so this has to listen
  // to every status.
  sdk().onEveryStatus(*this, [](const rt::StatusEvent& event) {
    if (event.level != "OFFERWALL_SHOW_ERROR")
      return;
    textDebug("Mobilecore failed.  Showing backup.");
    interstitialAdManager().showBackupAd();
  });
  serveInterstitials();
}

void MobileCoreAd::showAd(const std::string& location) {
  AdNetworkBase::showAd(location);
  sdk().call("showOfferWall");
}

// Any state other than the end of a game takes the banner down, but the SDK is asked first, so a
// hide is sent only while one is showing.
void MobileCoreAd::receiveGameState(const std::string& gameState) {
  if (gameState == protocol::GAME_END)
    sdk().call("showStickyBanner");
  else if (sdk().call("isStickyBannerShowing").toBool())
    sdk().call("hideStickyBanner");
}

MoPubPostitialAd::MoPubPostitialAd() {
  _controller.call("create");
  listen(rt::application(), rt::Application::ACTIVATE, [this] { _controller.call("resume"); });
  listen(rt::application(), rt::Application::DEACTIVATE, [this] { _controller.call("pause"); });
}

} // namespace shell
