/*
 * Brings the different ways in which SDKs end a rewarded video down to one success or failure,
 * given to the reward manager by `reportOutcome`. When an SDK has nothing to show,
 * `showRewardedVideo` reports the failure at once; otherwise an SDK event settles the outcome
 * later. Flags remember whether a video is ready, showing or credited, so that one event is not
 * mistaken for another. Vungle and AppLovin also serve interstitials, and their failures there go
 * to the backup advert instead.
 */
#include "shell/ads/networks/rewarded_networks.hpp"

#include "runtime/core/descriptor.hpp"
#include "runtime/core/strings.hpp"
#include "shell/ads/networks/user_id.hpp"
#include "shell/ads/surroundings.hpp"
#include "shell/overlays/overlay_manager.hpp"

namespace shell {
namespace {

void reportOutcome(bool earned) {
  if (earned)
    rewardAdManager().videoSuccess();
  else
    rewardAdManager().videoFail();
}

/// The piece of an SDK's report that follows that many "|"; empty when there is none.
std::string piece(const std::string& report, std::size_t index) {
  const auto pieces = rt::split(report, "|");
  return index < pieces.size() ? pieces[index] : "";
}

} // namespace

void SupersonicAd::setUp() {
  sdk().call("start");
  // `initRewardedVideo` needs the user id, so the subscriptions and the registration wait in
  // `start`. Until the id arrives, `_rewardReady` stays false.
  requestUserId(*this, bound(&SupersonicAd::start));
}

void SupersonicAd::start(const std::string& userId) {
  // The level is read as a number of ad units. Zero means no offers, and so does text that cannot
  // be parsed, as an empty result is not greater than 0.
  on("initialized", [this](const std::string& adUnits) { setReady(rt::parseNumber(adUnits) > 0); });
  on("initFailed", [this](const std::string& message) {
    _rewardReady = false;
    track("onError-");
    trackEvent("errorDetails-" + message);
  });
  on("noMoreOffers", [this] { setReady(false); });
  on("credited", &SupersonicAd::onCredited);
  on("closed", &SupersonicAd::onClosed);
  sdk().call("initRewardedVideo", {subSetting("ssa", "applicationKey"), userId});
  serveRewardedVideos();
}

void SupersonicAd::setReady(bool ready) {
  _rewardReady = ready;
  track(ready ? "onOffersAvailable-" : "onNoOffersAvailable-");
}

void SupersonicAd::showRewardedVideo() {
  track(_rewardReady ? "showingRewardVideo-" : "showAttemptFail-");
  if (_rewardReady)
    sdk().call("showRewardedVideo");
  else
    reportOutcome(false);
}

void SupersonicAd::onCredited() {
  track("rewardComplete-");
  reportOutcome(true);
  // Remembered so that the close which follows is not reported as a failure.
  _completed = true;
}

void SupersonicAd::onClosed() {
  // The exchange also resets the flag for the next video: "credited" then "closed" gives one
  // success, while "closed" alone gives one failure.
  if (std::exchange(_completed, false))
    return;
  track("rewardFail-");
  reportOutcome(false);
}

// The base class is built first, so the initialiser of `_supported` can already put its question
// to the SDK.
AdColonyAd::AdColonyAd()
    : SdkNetwork("adcolony", "brinmoor.adColony"), _zone(subSetting("adc", "rewardZone")) {}

void AdColonyAd::setUp() {
  if (_supported) {
    sdk().onEveryStatus(*this, [](const rt::StatusEvent& event) {
      // The result is part of the code, as in "V4VCReward|true", where piece 1 is "true". Any
      // other text there, or no such piece, is a failure.
      if (rt::contains(event.code, "V4VCReward"))
        reportOutcome(piece(event.code, 1) == "true");
    });
    sdk().call("configure", {"1.0", subSetting("adc", "appID"), _zone});
  }
  // The adapter registers even where the SDK is unsupported; `hasVideo` then answers false without
  // calling it.
  serveRewardedVideos();
}

bool AdColonyAd::hasVideo() const {
  return _supported && sdk().call("isV4VCAvailable", {_zone}).toBool();
}

void AdColonyAd::showRewardedVideo() {
  if (hasVideo()) {
    sdk().call("showV4VC", {false, _zone});
  } else {
    textDebug("AdColony reward video not available");
    reportOutcome(false);
  }
}

void VungleAd::setUp() {
  if (_supported) {
    // The explicit list makes `create` receive one list holding the key, not the bare key.
    sdk().call("create", {rt::Value(rt::List{setting("vun")})});
    sdk().call("setIncentivizedBackButtonEnabled", {true});
  }
  on("adViewed", &VungleAd::onViewed);
  serveInterstitials();
  serveRewardedVideos();
}

bool VungleAd::hasVideo() const {
  return _supported && sdk().call("isAdAvailable").toBool();
}

void VungleAd::showRewardedVideo() {
  _showingRewardedVideo = hasVideo();
  if (_showingRewardedVideo) {
    sdk().call("displayIncentivizedAd", {"", true});
  } else {
    textDebug("No rewarded videos are available.");
    reportOutcome(false);
  }
}

void VungleAd::onViewed(const std::string& times) {
  constexpr double SHARE_TO_WATCH = 0.9;
  if (!std::exchange(_showingRewardedVideo, false))
    return;
  // The level holds the watched time and the length. "28|30" gives about 0.93 and earns the
  // reward; "26|30" gives about 0.87 and does not. A zero length is accepted before the division
  // is reached, provided that some time was watched. A piece that cannot be parsed means failure.
  const auto watched = rt::parseNumber(piece(times, 0));
  const auto length = rt::parseNumber(piece(times, 1));
  reportOutcome(watched > 0 && length && (length == 0 || *watched / *length > SHARE_TO_WATCH));
}

void VungleAd::showAd(const std::string& location) {
  AdNetworkBase::showAd(location);
  // Cleared before the show so that `onViewed` ignores an interstitial and reports no reward
  // outcome for it.
  _showingRewardedVideo = false;
  if (hasVideo()) {
    sdk().call("displayAd");
  } else {
    textDebug("No Ad available from Vungle.  Showing backup.");
    interstitialAdManager().showBackupAd();
  }
}

void ApplovinAd::setUp() {
  // The handlers are in place before the SDK starts, so the answer to the first preload is not
  // missed.
  on("loaded", &ApplovinAd::onLoaded);
  on("loadFailed", &ApplovinAd::onLoadFailed);
  on("reward", &ApplovinAd::onReward);
  sdk().call("setSdkKey", {rt::descriptor().service("appLovinKey")});
  sdk().call("setVerboseLogging", {true});
  sdk().call("initialize");
  sdk().call("preloadRewardedVideo");
  serveInterstitials();
  serveRewardedVideos();
}

// Any type but the rewarded video is taken for the interstitial. Once that has loaded, a later
// load failure no longer calls for a backup.
void ApplovinAd::onLoaded(const std::string& adType) {
  if (adType == "rewardedVideo")
    _rewardVideoAvailable = true;
  else
    _adRequested = false;
}

void ApplovinAd::onLoadFailed(const std::string& code) {
  textDebug(code == "noFill" ? "AppLovin Ad Failed, no fill."
                             : "AppLovin Ad Failed, for someting else:" + code);
  if (std::exchange(_adRequested, false))
    interstitialAdManager().showBackupAd();
}

bool ApplovinAd::isRewardedVideoAvailable(const RewardOffer&) {
  track("isRewardVideoAvailable-");
  return _rewardVideoAvailable;
}

void ApplovinAd::showRewardedVideo() {
  // A preloaded video is good for one show, so its flag is spent here and returns with the next
  // "loaded" event.
  if (std::exchange(_rewardVideoAvailable, false))
    sdk().call("showRewardedVideo");
  else
    reportOutcome(false);
}

void ApplovinAd::onReward(const std::string& description) {
  const bool accepted = description == "ACCEPTED";
  reportOutcome(accepted);
  if (accepted)
    sdk().call("preloadRewardedVideo");
}

void ApplovinAd::showAd(const std::string& location) {
  AdNetworkBase::showAd(location);
  _adRequested = true;
  sdk().call("loadAndShowInterstitial");
}

void TestRewardVideoAd::showRewardedVideo() {
  // No outcome is reported from here; it is left to the overlay opened for this location.
  OverlayManager::instance().checkOverlaysWithGameLocation("rewardedVideoTesting");
}

} // namespace shell
