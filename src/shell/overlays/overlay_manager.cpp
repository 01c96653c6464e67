/*
 * Keeps the registered overlays and carries out the actions that act on them or on the
 * application. The constructor binds the action names to handlers in ActionManager, so these
 * actions work only once the instance exists. Each registered entry creates an overlay, and every
 * game location is passed on to all of them. The handlers for videos, apps and variables look up
 * their target when they run and do without it if it is absent.
 */
#include "shell/overlays/overlay_manager.hpp"

#include "runtime/core/strings.hpp"
#include "shell/ads/ad_managers.hpp"
#include "shell/device/device_shared_object.hpp"
#include "shell/host/app_controller.hpp"
#include "shell/overlays/action_manager.hpp"
#include "shell/overlays/xml_overlay.hpp"
#include "shell/startup/debug_log.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

namespace shell {
namespace {

// The member pointer picks the outcome to report, so both video actions share one null check. The
// manager is read at each call, so one that is set after registration is found.
void endVideo(void (IRewardAdManager::*outcome)()) {
  if (const auto& manager = QVGameWrapper::instance().rewardAdManager)
    ((*manager).*outcome)();
}

} // namespace

OverlayManager::OverlayManager() {
  auto& actions = ActionManager::instance();
  const rt::Function close(this, bound(&OverlayManager::closeOverlay));
  // The number is the exact count of arguments: "setVar,seen,true" runs, while "setVar,seen" is
  // skipped.
  actions.registerAction("setVar", {this, &setVar}, 2);
  actions.registerAction("openApp", {this, &openApp}, 1);
  actions.registerAction("closeOverlay", close, 1);
  actions.registerAction("close", close, 1);
  actions.registerAction("rewardedVideoFail", {this, [] { endVideo(&IRewardAdManager::videoFail); }}, 0);
  actions.registerAction("rewardedVideoSuccess", {this, [] { endVideo(&IRewardAdManager::videoSuccess); }},
                         0);
}

void OverlayManager::registerOverlay(const std::string& entry) {
  textDebug("registering overlay:" + entry);
  // The entry gives the vertical side first, but setAlign takes the horizontal one first:
  // "promo,bottom,right" calls setAlign("right", "bottom"). A bare name leaves the alignment
  // untouched.
  const auto parts = rt::split(entry, ",");
  const auto overlay = _overlayList.emplace_back(rt::make<XMLOverlay>(parts[0]));
  if (parts.size() > 1)
    overlay->setAlign(parts.size() > 2 ? parts[2] : "", parts[1]);
}

void OverlayManager::checkOverlaysWithGameLocation(const std::string& gameLocation) {
  textDebug("Check overlay with location of:" + gameLocation);
  for (const auto& overlay : _overlayList)
    overlay->checkOverlay(gameLocation);
}

void OverlayManager::closeOverlay(const std::string& overlayToClose) {
  // The loop does not stop at the first match, so overlays registered twice under one name all
  // close.
  for (const auto& overlay : _overlayList) {
    if (overlay->overlayName() == overlayToClose) {
      // Set only here, on the way through the action, so an overlay that closes itself on a change
      // of location is not taken as closed by the user.
      overlay->closedByUser = true;
      overlay->close();
    }
  }
}

void OverlayManager::setVar(const std::string& varName, const std::string& varValue) {
  if (auto* const store = DeviceSharedObject::instance()) {
    // The value is stored as text, which is what an overlay's choice of its initial menu compares
    // with "true".
    store->data().set(varName, varValue);
    store->flush();
  }
}

void OverlayManager::openApp(const std::string& packageName) {
  textDebug("Opening app:" + packageName);
  if (const auto& controller = QVGameWrapper::instance().appController)
    controller->gameWrapper().onOpenAppPurchasePage(packageName);
}

} // namespace shell
