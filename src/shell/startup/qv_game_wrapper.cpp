/*
 * Brings the shell up in a fixed order once the wrapper is on the stage: settings, log, stage size
 * and orientation, services, device store, context, ad managers. A timer then leads to
 * delayedStartup. The results are kept in the wrapper's public fields, which the small helpers
 * read. Those helpers may be called early: while `orientation` is still "unknown", designFrame
 * answers with the portrait frame.
 */
#include "shell/startup/qv_game_wrapper.hpp"

#include "runtime/core/descriptor.hpp"
#include "runtime/core/single.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/platform/application.hpp"
#include "shell/ads/ad_networks.hpp"
#include "shell/ads/interstitial_ad_manager.hpp"
#include "shell/ads/mediation/interstitial_ad_manager_ravlin.hpp"
#include "shell/ads/mediation/reward_ad_manager_ravlin.hpp"
#include "shell/ads/reward_ad_manager.hpp"
#include "shell/device/device_shared_object.hpp"
#include "shell/device/zudi.hpp"
#include "shell/host/app_controller.hpp"
#include "shell/host/letterbox.hpp"
#include "shell/services/retention_manager.hpp"
#include "shell/services/sharing_manager.hpp"
#include "shell/services/tracking_manager.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/device_store_outcomes.hpp"
#include "shell/store/app_context.hpp"

#include <fmt/core.h>

namespace shell {
namespace {

constexpr double STARTUP_DELAY = 1;
constexpr double LONGEST_WINDOW_SIDE = 8192;

// A missing setting counts as 0 and falls back to the current side, as does a value below 1 or
// above 8192. With `wid` at 1280 the width becomes 1280; at 9000 it stays as it was.
double windowSide(std::string_view key, double current) {
  const double side = ALSettings::getNumber(key).value_or(0);
  return side >= 1 && side <= LONGEST_WINDOW_SIDE ? side : current;
}

} // namespace

QVGameWrapper& QVGameWrapper::instance() {
  return rt::single<QVGameWrapper>();
}

QVGameWrapper::QVGameWrapper() {
  listenOnce(this, rt::Event::ADDED_TO_STAGE, &QVGameWrapper::startup);
}

rt::Size QVGameWrapper::designFrame() const {
  return isLandscape() ? LANDSCAPE_FRAME : PORTRAIT_FRAME;
}

// The two axes are scaled separately, so proportions may change: a landscape stage of 2048 x 900
// gives the scales 2 and 1.5.
bool QVGameWrapper::fitToStage(rt::DisplayObject& content) const {
  if (!ALSettings::is("stg", "noScaleForced"))
    return false;
  const rt::Size size = rt::mainStage().stageSize();
  content.setScale(size.width / designFrame().width, size.height / designFrame().height);
  return true;
}

void QVGameWrapper::notifyGame(std::string_view message) const {
  if (appController)
    appController->notifyGame(message);
}

// The root is looked up anew on each call, and nothing is set where there is none or where it
// lacks the property.
void QVGameWrapper::setGameTouchable(bool touchable) const {
  const auto root = gpuFrameworkClass ? gpuFrameworkClass->get("root").object() : nullptr;
  if (root && root->has("touchable"))
    root->set("touchable", touchable);
}

void QVGameWrapper::startup() {
  // The branches of immediateStartup, setContext and the ad setup read these settings, so loading
  // them has to come first.
  ALSettings::loadXML(rt::descriptor().xml());
  DebugLog::instance().start(*this);

  originalScreenRect = {0, 0, stage()->stageWidth(), stage()->stageHeight()};
  textDebug(fmt::format("(x=0, y=0, w={}, h={})", originalScreenRect.width, originalScreenRect.height));
  // The comparison is strict, so a square stage counts as portrait.
  orientation = originalScreenRect.width > originalScreenRect.height ? "landscape" : "portrait";
  textDebug("Orientation:" + orientation);

  TrackingManager::instance();
  RetentionManager::instance();
  SharingManager::instance();

  _loadingText =
      add<rt::TextField>("Loading...", rt::TextFormat{.font = "Cooper Black", .size = 16, .color = 0xFFFFFF});
  _loadingText->setSelectable(false);
  immediateStartup();
}

void QVGameWrapper::immediateStartup() {
  logToPlatform("immediateStartup()");
  if (!ALSettings::is("dso", "skip"))
    startDeviceStore();
  setContext();
  setupImmediateAdNetworks();
  after(STARTUP_DELAY, &QVGameWrapper::delayedStartup);
}

void QVGameWrapper::startDeviceStore() {
  const std::string zudi = ZUDI::getZUDI();
  textDebug("zudi:" + zudi);
  logToPlatform("zudi:" + zudi);
  DeviceSharedObject::prefetch(zudi, ZUDI::getPackageName(), ALSettings::getSetting("ctx").value_or(""));
  // The field keeps the object after this method returns; with `dso` "skip" it stays null.
  _deviceStoreOutcomes = rt::make<DeviceStoreOutcomes>(*DeviceSharedObject::instance());
}

void QVGameWrapper::setContext() {
  const std::string key = ALSettings::getSetting("ctx").value_or("");
  ctx = AppContext::forSetting(key);
  rt::application().admitLinkSchemes(AppContext::STORE_SCHEMES);
  // A missing or unknown key also yields the desktop's context, but the window is resized only for
  // the literal "desktop". Each side falls back separately, so `wid` alone changes just the width.
  if (key == "desktop") {
    const rt::Size window = stage()->windowSize();
    stage()->setWindowSize({windowSide("wid", window.width), windowSide("hei", window.height)});
  }
}

// If making the second manager throws, the first stays in its field, so the two have to be checked
// for null separately.
void QVGameWrapper::setupImmediateAdNetworks() {
  try {
    if (ALSettings::has("zbq")) {
      interstitialAdManager = rt::make<InterstitialAdManagerRavlin>();
      rewardAdManager = rt::make<RewardAdManagerRavlin>();
    } else {
      interstitialAdManager = rt::make<InterstitialAdManager>();
      rewardAdManager = rt::make<RewardAdManager>();
    }
  } catch (const std::exception& error) {
    // Has to stay inside the handler and ahead of the logging, so that a fatal error is passed on
    // and not merely logged.
    rt::rethrowIfFatal();
    textDebug("Error initializing ad managers!!");
    textDebug(error.what());
  }
  startAdNetworks();
}

} // namespace shell
