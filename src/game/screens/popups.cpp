#include "game/screens/popups.hpp"

#include "game/flow/event_manager.hpp"
#include "game/flow/wistrel_api_manager.hpp"

namespace game {

TimeUpScreen::TimeUpScreen() : MessageTextScreen("time_up") {
  // Not before it is shown, so that a host that answers at once finds a popup to close.
  listenOnce(this, rt::Event::ADDED_TO_STAGE, &TimeUpScreen::offerRescue);
}

void TimeUpScreen::offerRescue() {
  const WistrelAPIManager& host = WistrelAPIManager::instance();
  if (!host.isHelpRewardVideoAvailable())
    return;
  listenOnce(bus(), CustomEvents::REWARD_VIDEO_COMPLETE, &TimeUpScreen::rescue);
  host.RequestRewardedVideo();
}

void TimeUpScreen::rescue() {
  destroy();
  bus().post(CustomEvents::ADD_EXTRA_SECONDS);
}

} // namespace game
