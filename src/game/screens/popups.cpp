#include "game/screens/popups.hpp"

#include "game/flow/event_manager.hpp"
#include "game/flow/wistrel_api_manager.hpp"

namespace game {

void PauseScreen::setUp() {
  MessageTextScreen::setUp();
  setUpGraphics();
}

void TimeUpScreen::graphicsAdded() {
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

void ContinueNewGameScreen::btnClick(rt::DisplayObject& button) {
  bus().post(CustomEvents::BUTTON_CLICKED, button);
}

} // namespace game
