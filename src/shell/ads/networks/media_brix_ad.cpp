/*
 * Keeps rewards and rescue offers loaded and reports to the game how a shown one ended. `init`
 * reads the settings, subscribes and starts the SDK; its "started" event loads the served zones,
 * and "ready" marks a zone as showable. `isRewardedVideoAvailable` picks the zone through
 * `_currentMode`, which `showRewardedVideo` then uses, so the question has to come before the
 * show. Closing an offer settles its outcome and loads the zone again.
 */
#include "shell/ads/networks/media_brix_ad.hpp"

#include "runtime/core/descriptor.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/io/url.hpp"
#include "runtime/platform/application.hpp"
#include "shell/ads/surroundings.hpp"

namespace shell {
namespace {

constexpr double RETRY_SECONDS = 120;
constexpr std::string_view BOTH_ZONES = "both";

std::optional<std::string> option(const char* name) {
  return ALSettings::getSubSetting("mbr", name);
}

/// The sub-setting, or the fallback where it is absent or empty.
std::optional<std::string> optionOr(const char* name, std::optional<std::string> fallback) {
  auto value = option(name);
  return value && !value->empty() ? value : fallback;
}

} // namespace

void MediaBrixAd::init() {
  const std::string appId = readSettings();
  listen(rt::application(), rt::Application::ACTIVATE, &MediaBrixAd::onActivate);
  listen(rt::application(), rt::Application::DEACTIVATE, &MediaBrixAd::onDeactivate);
  on("started", &MediaBrixAd::onStarted);
  on("ready", &MediaBrixAd::onReady);
  on("unavailable", &MediaBrixAd::onUnavailable);
  on("rewardConfirmed", &MediaBrixAd::onRewardConfirmed);
  on("closed", &MediaBrixAd::onClosed);
  sdk().call("initialize", {rt::joinUrl(rt::descriptor().service("mediaBrix"), "/manifest/"), appId});
}

std::string MediaBrixAd::readSettings() {
  // Without an `appID` the whole setting is taken as the app id, and the texts and the mode keep
  // the defaults of the class. With one, the achievement and reward texts are replaced, even by
  // nothing where their sub-settings are absent.
  const Text appId = option("appID");
  if (!appId)
    return setting("mbr");
  _achievementText = option("achievementText");
  _rewardText = option("rewardText");
  // A missing mode becomes the text "null", which matches no zone, so `onStarted` loads nothing.
  _supportMode = option("mode").value_or("null");
  // These two must follow the texts above, which stand in for them.
  _rescueTitle = optionOr("helpTitle", _achievementText);
  _rescueText = optionOr("helpText", _rewardText);
  return *appId;
}

MediaBrixAd::Zone* MediaBrixAd::zoneNamed(const std::string& name) {
  return name == _rewards.name ? &_rewards : name == _rescue.name ? &_rescue : nullptr;
}

MediaBrixAd::Zone* MediaBrixAd::currentZone() {
  return _currentMode == _rewards.mode ? &_rewards : _currentMode == _rescue.mode ? &_rescue : nullptr;
}

rt::Record MediaBrixAd::variables(const Zone& zone) const {
  // Zones are told apart by address, so callers must pass the member itself and never a copy.
  const bool rescue = &zone == &_rescue;
  return {{"title", rescue ? _rescueTitle : _achievementText},
          {"optinbuttonText", "Watch Now!"},
          {"enticeText", "Just watch this short video for "},
          {"rescueTitle", _rescueTitle},
          {"loadingText", "Loading"},
          {"achievementText", rescue ? _rescueText : _achievementText},
          {"rewardText", rescue ? _rescueText : _rewardText},
          {"useMBbutton", "true"}};
}

void MediaBrixAd::load(const Zone& zone) {
  track(zone.events.loading);
  sdk().call("load", {zone.name, variables(zone)});
}

bool MediaBrixAd::isRewardedVideoAvailable(const RewardOffer& offer) {
  // REPLACE leaves the choice to the configured mode. With `_supportMode` at "both", such an offer
  // becomes "both" here and "rewards" below, because a show needs a single zone.
  _currentMode = offer.videoType == RewardOffer::REPLACE ? _supportMode : offer.videoType;
  if (offer.videoType == REWARD_VIDEO_HELP)
    _currentMode = _rescue.mode;
  else if (_currentMode == REWARD_VIDEO_ACHIEVEMENT || _currentMode == BOTH_ZONES)
    _currentMode = _rewards.mode;

  if (offer.videoTitle != RewardOffer::REPLACE)
    _achievementText = offer.videoTitle;
  if (offer.bonusOffer != RewardOffer::REPLACE)
    _rewardText = offer.bonusOffer;

  // The mode and the texts are already stored at this point, so they stay changed even when the
  // offer is held back.
  if (holdsOfferBack())
    return false;
  if (const Zone* zone = currentZone())
    return zone->isReady;
  trackEvent("rewardStats-mediabrix-fail-unsupported-type: " + _currentMode);
  return false;
}

bool MediaBrixAd::holdsOfferBack() const {
  if (skipCount <= 0)
    return false;
  // The threshold is 1/2 for a count of 1 and 3/4 for a count of 3; it nears 1 as the count grows.
  // The `1.0` forces a floating-point division, as whole numbers would give 0.
  const bool heldBack = rt::random() < skipCount / (skipCount + 1.0);
  track(heldBack ? "rewardAvailableButSkippedFromPrevoiusDeclines-" : "givingUserAnotherChance-");
  return heldBack;
}

void MediaBrixAd::showRewardedVideo() {
  Zone* zone = currentZone();
  // The zone is null when the mode is unsupported or was never chosen. The game is told at once,
  // since no "closed" event will follow.
  if (!zone || !zone->isReady)
    return notifyGame(protocol::REWARD_VIDEO_FAIL);
  track(zone->events.showing);
  // Showing uses up the loaded offer, and only another "ready" makes the zone available again.
  // Clearing `earned` keeps an old confirmation from paying for this offer.
  zone->isReady = false;
  zone->earned = false;
  sdk().call("show", {zone->name});
}

void MediaBrixAd::onStarted() {
  track("loadingRewardAd-");
  for (const Zone* zone : {&_rewards, &_rescue})
    if (_supportMode == zone->mode || _supportMode == BOTH_ZONES)
      load(*zone);
}

void MediaBrixAd::onReady(const std::string& zoneName) {
  if (Zone* zone = zoneNamed(zoneName)) {
    zone->isReady = true;
    track(zone->events.ready);
  }
}

void MediaBrixAd::onUnavailable(const std::string& zoneName) {
  if (zoneName == _rewards.name)
    startRetryTimer();
  track(zoneName + "-Unavailable-");
}

void MediaBrixAd::onRewardConfirmed(const std::string& zoneName) {
  if (Zone* zone = zoneNamed(zoneName))
    zone->earned = true;
}

// The reward waits for the close: `onRewardConfirmed` only sets `earned`, and the exchange below
// reads and clears it, so one confirmation pays once.
void MediaBrixAd::onClosed(const std::string& zoneName) {
  Zone* zone = zoneNamed(zoneName);
  if (!zone) {
    textDebug("MediaBrix closed an unknown zone: " + zoneName);
  } else if (std::exchange(zone->earned, false)) {
    if (zone == &_rescue && skipCount > 0)
      --skipCount;
    notifyGame(protocol::REWARD_VIDEO_COMPLETE);
    track(zone->events.success);
    load(*zone);
  } else {
    track(zone->events.declined);
    load(*zone);
    notifyGame(protocol::REWARD_VIDEO_FAIL);
  }
}

void MediaBrixAd::startRetryTimer() {
  // Repeated refusals and activations share one pending retry and do not prolong its wait.
  if (_retryTimer.isActive())
    return;
  _retryTimer = after(RETRY_SECONDS, [this] {
    trackEvent("mediaBrixRecheckFromTimer");
    // The zone may have become ready during the wait, and then needs no load.
    if (!_rewards.isReady)
      load(_rewards);
  });
}

void MediaBrixAd::onActivate() {
  sdk().call("resume");
  if (!_rewards.isReady)
    startRetryTimer();
}

void MediaBrixAd::onDeactivate() {
  sdk().call("pause");
  // No retry is left pending while the application is inactive; `onActivate` starts a full new
  // wait if the rewards zone is still not ready.
  _retryTimer.cancel();
}

} // namespace shell
