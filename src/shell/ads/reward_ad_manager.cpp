/*
 * Runs a rewarded video from the game's query to its outcome. A query fixes the offer's texts and
 * picks a network by priority, and a later request either starts that network's video or first
 * asks the player through the built-in movie or the game's own function. Once a video starts, the
 * network reports back through videoSuccess or videoFail, and both end in finish. The steps share
 * the current offer and the chosen provider, so a query has to come before each request. The
 * priority list is usable from construction on and is replaced when the server's order arrives.
 */
#include "shell/ads/reward_ad_manager.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/io/http.hpp"
#include "shell/ads/surroundings.hpp"
#include "shell/services/qv_game_data_api.hpp"

namespace shell {
namespace {

constexpr const char* DEFAULT_TITLE = "Good job!";
constexpr const char* DEFAULT_OFFER = "Get a bonus!";
constexpr const char* DEFAULT_CONFIRMATION = "Bonus Awarded!";

// Serves until the server's order arrives, and again when the reply is not a list. A name only
// counts if it equals the networkName of a registered provider.
std::vector<std::string> fallbackOrder() {
  return {"mediabrix", "hyprmx", "supersonic", "inmobi", "adcolony"};
}

// A title or offer text that is the REPLACE marker or equals the default gives way to the "mbr"
// setting, or to the default where there is none. With achievementText set to "Well played", the
// title "Good job!" becomes "Well played", while "Level 5 done" stays. The confirmation has no
// setting and is replaced only on the marker.
RewardOffer withDefaultTexts(RewardOffer offer) {
  const auto fill = [](std::string& text, const char* defaultText, const char* mediaBrixName) {
    if (text == RewardOffer::REPLACE || text == defaultText)
      text = ALSettings::getSubSetting("mbr", mediaBrixName).value_or(defaultText);
  };
  fill(offer.videoTitle, DEFAULT_TITLE, "achievementText");
  fill(offer.bonusOffer, DEFAULT_OFFER, "rewardText");
  if (offer.bonusConfirmation == RewardOffer::REPLACE)
    offer.bonusConfirmation = DEFAULT_CONFIRMATION;
  return offer;
}

} // namespace

RewardAdManager::RewardAdManager() : _rewardedAdPriorityList(fallbackOrder()) {
  textDebug("Reward Ad Manager Created v2");
  // Goes last, so it is tried after the others. It lasts until readOrder replaces the list; a
  // failed request leaves it in place.
  _rewardedAdPriorityList.emplace_back("testRewardVideoAd");
  _overlays =
      rt::make<RewardOverlays>(bound(&RewardAdManager::userOptIn), bound(&RewardAdManager::userCancel));
  requestOrder();
}

void RewardAdManager::requestOrder() {
  const std::string address = QVGameDataAPI::url("/api/getRewardedAdOrder");
  textDebug("Rewarded Ad flow request:" + address);
  rt::fetch(this, rt::HttpRequest::get(address), [this](const rt::Result<rt::HttpResponse>& reply) {
    if (reply)
      readOrder(reply->body);
    else
      textDebug("RewardAdManager: error receiving json data");
  });
}

void RewardAdManager::readOrder(const std::string& reply) {
  textDebug("Rewarded Ad Network jsonReady." + reply);
  const auto order = rt::Value::tryJson(reply);
  if (!order || !order->isList()) {
    rt::trace("RewardAdManager: error getting needed information from json data");
    _rewardedAdPriorityList = fallbackOrder();
    return;
  }
  // Cleared only once the reply has proved to be a list, so a bad reply cannot leave the order
  // empty. An empty list is accepted, and then no network is found.
  _rewardedAdPriorityList.clear();
  for (const rt::Value& name : order->list()) {
    _rewardedAdPriorityList.push_back(name.toText());
    textDebug("Rewarded Ad Network jsonReady: added " + name.toText());
  }
}

void RewardAdManager::includeAdProvider(rt::Ref<AdNetworkBase> adProvider) {
  _adProviders.push_back(std::move(adProvider));
}

void RewardAdManager::pause() {
  textDebug("RewardAdManager - pause");
  for (const auto& provider : _adProviders)
    provider->pause();
}

void RewardAdManager::resume() {
  textDebug("RewardAdManager - resume");
  for (const auto& provider : _adProviders)
    provider->resume();
}

// A function set here replaces the built-in opt-in movie and also the result movies, since finish
// checks it too.
void RewardAdManager::supplyRewardUI(rt::Function showFunction) {
  textDebug("RewardAdManager:supplyRewardUI");
  _showOptInFunction = std::move(showFunction);
}

bool RewardAdManager::isRewardedVideoAvailable(const RewardOffer& offer) {
  textDebug("Rewarded Media Video Type:" + offer.videoType);
  trackEvent("isRewardedVideoAvailable-" + offer.videoType);
  // Stored before the choice below, because getRewardedVideoProvider puts its question to the
  // networks with _offer.
  _offer = withDefaultTexts(offer);
  _overlays->setTexts(_offer);

  _rewardedVideoProvider = getRewardedVideoProvider();
  if (_rewardedVideoProvider)
    return _rewardedVideoProvider->isRewardedVideoAvailable(_offer);
  textDebug("RewardAdManager:: no ad providers found");
  trackEvent("isRewardedVideoAvailable-fail-" + _offer.videoType);
  return false;
}

// The priority list is the outer loop, so the order of registration matters only between providers
// of the same name. With the order hyprmx, inmobi and both ready, hyprmx wins even if inmobi was
// registered first. Null means that no listed network has a video.
rt::Ref<AdNetworkBase> RewardAdManager::getRewardedVideoProvider() const {
  trackEvent("rewardStats-getRewardedVideoProvider");
  for (const std::string& name : _rewardedAdPriorityList) {
    for (const auto& provider : _adProviders) {
      if (provider->networkName() != name)
        continue;
      trackEvent("rewardStats-check-" + name);
      const bool available = provider->isRewardedVideoAvailable(_offer);
      trackEvent("rewardStats-" + name + (available ? "-success" : "-fail"));
      if (available) {
        textDebug("found:" + name);
        return provider;
      }
    }
  }
  return nullptr;
}

void RewardAdManager::requestRewardedVideo() {
  textDebug("RewardAdManager::requestRewardedVideo");
  trackEvent("requestRewardedVideo-" + _offer.videoType);
  // Also the way out for a second request without a new query, since startVideo forgets the
  // provider.
  if (!_rewardedVideoProvider) {
    textDebug("No rewarded video providers found");
    trackEvent("requestRewardedVideo-noproviders");
    notifyGame(protocol::REWARD_VIDEO_FAIL);
  } else if (_rewardedVideoProvider->includesRewardUI()) {
    startVideo();
  } else if (_showOptInFunction) {
    textDebug("RewardAdManager::showCustomOptIn");
    trackRewardStep("showCustomOptIn", _offer.videoType, _rewardedVideoProvider->networkName());
    // The flow pauses here until customOptIn brings the player's answer.
    _showOptInFunction(_offer.videoType, _offer.videoTitle);
  } else {
    textDebug("RewardAdManager::showOptIn");
    trackRewardStep("showOptIn", _offer.videoType, _rewardedVideoProvider->networkName());
    // False means that the movie has not loaded. No button could then carry the offer on, so the
    // game is told at once.
    if (!_overlays->showOptIn())
      notifyGame(protocol::REWARD_VIDEO_FAIL);
  }
}

// The answer to _showOptInFunction. A refusal is only recorded: the provider stays chosen and the
// game gets no message from here.
void RewardAdManager::customOptIn(bool optIn) {
  if (!_rewardedVideoProvider)
    return;
  const std::string step = optIn ? "customOptIn" : "customOptOut";
  textDebug("rewardStats-" + step + "-" + _rewardedVideoProvider->networkName());
  trackRewardStep(step, _offer.videoType, _rewardedVideoProvider->networkName());
  if (optIn)
    startVideo();
}

// A second click on the claim button finds no provider, because the first click's startVideo took
// it, and so does nothing.
void RewardAdManager::userOptIn() {
  textDebug("RewardAdManager::userOptIn");
  if (!_rewardedVideoProvider)
    return;
  trackEvent("rewardStats-userOptIn-" + _rewardedVideoProvider->networkName());
  // Before the start, since an outcome may come at once.
  _videoUnderWay = true;
  startVideo();
}

// Before a claim this closes the movie and reports failure to the game. After a claim it only
// closes the movie and clears the flag, so the game does not hear of two outcomes for one offer.
void RewardAdManager::userCancel() {
  textDebug("RewardAdManager::userCancel");
  if (_rewardedVideoProvider)
    trackEvent("rewardStats-userCancel-" + _rewardedVideoProvider->networkName());
  _overlays->closeOptIn();
  // The offer stays while its video plays; the network's outcome is then the offer's only one.
  if (!std::exchange(_videoUnderWay, false))
    notifyGame(protocol::REWARD_VIDEO_FAIL);
}

// Needs a chosen provider, which the callers check. The local reference keeps hold of the provider
// during the call, although the member is already empty.
void RewardAdManager::startVideo() {
  // Forgotten first: an outcome may come at once, and the game may answer it with a new query.
  const auto provider = std::exchange(_rewardedVideoProvider, nullptr);
  trackEvent("ShowRewardedVideoCalled-" + provider->networkName());
  try {
    provider->showRewardedVideo();
  } catch (const std::exception& error) {
    rt::rethrowIfFatal();
    textDebug("RewardAdManager: " + provider->networkName() + " could not show its video: " + error.what());
    // Takes the same path as a failure reported by the network, so the opt-in movie goes away and
    // the game gets its message.
    videoFail();
  }
}

void RewardAdManager::videoSuccess() {
  textDebug("RewardAdManager: Reward Video Success");
  finish(protocol::REWARD_VIDEO_COMPLETE, &RewardOverlays::showSuccess);
}

void RewardAdManager::videoFail() {
  textDebug("RewardAdManager: Reward Video Failed");
  finish(protocol::REWARD_VIDEO_FAIL, &RewardOverlays::showFailure);
}

// The member pointer lets both outcomes share these steps and differ only in the message and the
// result movie.
void RewardAdManager::finish(std::string_view message, void (RewardOverlays::*showResult)()) {
  _videoUnderWay = false;
  // Input stays off after this. It comes back when the result movie closes, or through
  // releaseInput when the game has its own UI.
  _overlays->removeOptIn();
  notifyGame(message);
  if (_showOptInFunction)
    _overlays->releaseInput();
  else
    std::invoke(showResult, *_overlays);
}

} // namespace shell
