/*
 * Keeps asking HyprMX for an offer and passes the result of a shown one to the reward manager.
 * Once the user id arrives, `start` initialises the extension, subscribes and polls. Each answer
 * sets the readiness flag and arms a timer for the next poll; a finished or refused offer polls at
 * once.
 */
#include "shell/ads/networks/hyprmx.hpp"

#include "shell/ads/networks/user_id.hpp"
#include "shell/ads/surroundings.hpp"

namespace shell {
namespace {

constexpr double RETRY_SECONDS = 120;
constexpr double LONG_RETRY_SECONDS = 600;

} // namespace

void HyprMX::setUp() {
  requestUserId(*this, bound(&HyprMX::start));
}

void HyprMX::start(const std::string& userId) {
  _hyprmxExtension->overrideUserId(userId);
  _hyprmxExtension->init(subSetting("hyp", "distributorId"), subSetting("hyp", "propertyId"));
  subscribe();
  serveRewardedVideos();
  track("startupCheck-");
  poll();
}

void HyprMX::subscribe() {
  listen(_hyprmxExtension, HyprMXExtension::OFFERS_AVAILABLE,
         [this] { setReady(true, "onOffersAvailable-"); });
  listen(_hyprmxExtension, HyprMXExtension::NO_OFFERS_AVAILABLE,
         [this] { setReady(false, "onNoOffersAvailable-"); });
  listen(_hyprmxExtension, HyprMXExtension::ERROR, [this] { setReady(false, "onError-"); });
  listen(_hyprmxExtension, HyprMXExtension::OFFER_COMPLETED, [this] {
    track("rewardComplete-");
    rewardAdManager().videoSuccess();
    poll();
  });
  for (const std::string_view refusal : HyprMXExtension::REFUSALS) {
    listen(_hyprmxExtension, refusal, [this](const rt::Event& event) {
      trackEvent("rewardFail-" + networkName() + "-" + event.type());
      rewardAdManager().videoFail();
      poll();
    });
  }
}

void HyprMX::poll() {
  track("pollRewardReady-");
  // An earlier offer no longer counts; the flag stays false until the extension answers.
  _rewardReady = false;
  _hyprmxExtension->prepare();
}

void HyprMX::setReady(bool ready, const std::string& eventPrefix) {
  track(eventPrefix);
  _rewardReady = ready;
  if (ready)
    pollLater(_longRetryTimer, LONG_RETRY_SECONDS);
  else
    pollLater(_retryTimer, RETRY_SECONDS);
}

void HyprMX::pollLater(rt::Task& timer, double seconds) {
  // A running timer is kept, so repeated reports cannot keep pushing the next poll back.
  if (timer.isActive())
    return;
  timer = after(seconds, [this] {
    // Both timers may be running, if an offer was ready and then lost. The first to fire cancels
    // the other, so one poll follows, not two.
    _retryTimer.cancel();
    _longRetryTimer.cancel();
    track("recheckFromTimer-");
    poll();
  });
}

void HyprMX::resume() {
  pollLater(_retryTimer, RETRY_SECONDS);
}

void HyprMX::showRewardedVideo() {
  track(_rewardReady ? "showingRewardVideo-" : "showAttemptFail-");
  if (_rewardReady)
    _hyprmxExtension->show();
  else
    rewardAdManager().videoFail();
}

} // namespace shell
