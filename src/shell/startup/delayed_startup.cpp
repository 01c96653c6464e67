/*
 * Carries out the later part of the start-up, from removing the loading text to starting the app
 * controller. Settings decide which features are built and how. The order in delayedStartup()
 * matters: the controller is made from the context, and the game services and the store's outcomes
 * need the controller's game wrapper. Several optional features catch their own errors and log
 * them, so that the start goes on without them.
 */
#include "runtime/core/strings.hpp"
#include "runtime/display/stage.hpp"
#include "runtime/platform/application.hpp"
#include "shell/device/referral_extension.hpp"
#include "shell/device/zudi.hpp"
#include "shell/host/single_app_controller.hpp"
#include "shell/overlays/overlay_manager.hpp"
#include "shell/picker/multi_app_controller.hpp"
#include "shell/services/amazon_game_circle_service.hpp"
#include "shell/services/easy_push_notification_manager.hpp"
#include "shell/services/game_services_manager.hpp"
#include "shell/services/google_play_game_service.hpp"
#include "shell/services/lootsie_service.hpp"
#include "shell/services/quick_launch_manager.hpp"
#include "shell/services/qv_game_data_api.hpp"
#include "shell/services/session_m_service.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/settings/game_config.hpp"
#include "shell/startup/device_store_outcomes.hpp"
#include "shell/startup/platform_extensions.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

#include <fmt/core.h>

namespace shell {
namespace {

rt::Quality qualityNamed(std::string_view name) {
  if (name == "best")
    return rt::Quality::Best;
  if (name == "high")
    return rt::Quality::High;
  // Any other name ends at low quality, and so does an absent setting, which arrives here as an
  // empty text.
  return name == "medium" ? rt::Quality::Medium : rt::Quality::Low;
}

void scheduleTestNotification() {
  // schedule() throws where notifications are unsupported, and this function is called without a
  // check for that. The catch turns the error into a line in the log.
  try {
    LocalNotifications::schedule({.seconds = 30,
                                  .title = "Come back!",
                                  .message = "Hey, you should come play some more.",
                                  .action = "Play now",
                                  .extra = {{"coins", 50}, {"name", "Diver"}, {"type", "ONE_DAY"}}});
  } catch (const std::exception&) {
    // Comes before the logging so that an error the runtime counts as fatal goes on up instead of
    // ending here.
    rt::rethrowIfFatal();
    textDebug("Error testing local notification");
  }
}

void setupAudioEnhancement() {
  try {
    AudioEnhancement::createIfSupported();
  } catch (const std::exception& error) {
    rt::rethrowIfFatal();
    textDebug(fmt::format("Error creating the audio enhancement:{}", error.what()));
  }
}

} // namespace

void QVGameWrapper::delayedStartup() {
  // The member is emptied before the text is destroyed, so nothing can reach the dead object
  // through it. A loading text must exist at this point, which makes this a method to run once.
  std::exchange(_loadingText, nullptr)->destroy();
  logToPlatform("delayedStartup");
  renderMode = ALSettings::renderMode();
  // Runs before setupOverlays(), so the variables of the setting "var" are known by the time
  // overlays are registered.
  applyFlags();
  setupLocalNotifications();
  // Has to stay ahead of setupStatistics(), which asks this extension for the device id.
  ReferralExtension::run(ctx->getPlatformName());
  setupContext();
  setupStage();
  setupStatistics();
  setupOverlays();
  QuickLaunchManager::instance();
  createAppController();
  setupAudioEnhancement();
  setupGameServices();
  EasyPushNotificationManager::instance();
  QVGameDataAPI::instance().logStat(QVGameDataAPI::STAT_APP_STARTED);
  startNotificationPolls();
  // Outcomes of the store that came early have been waiting for this call. It needs the overlays
  // registered and the controller made, and it comes before start() so that the game wrapper hears
  // of them first. Without a device store there is nothing to release.
  if (_deviceStoreOutcomes)
    _deviceStoreOutcomes->shellIsReady(appController->gameWrapper());
  textDebug("Fully Initialized.");
  logToPlatform("Fully Initialized.");
  appController->start();
}

void QVGameWrapper::applyFlags() {
  // The extension is asked only when the setting is present. A text that is no number still turns
  // the prompt on, with an event count of 0.
  useRatingPrompt = ALSettings::has("rat") && RatingPrompt::isSupported();
  if (useRatingPrompt)
    RatingPrompt::create(rt::toInt(ALSettings::getNumber("rat").value_or(0)));
  if (const auto variables = ALSettings::getSetting("var"))
    GameConfig::addVariables(*variables);
  showGameStartAd = ALSettings::is("gsa", "true");
  show3rdPartyWithInternal = ALSettings::is("gas", "true");
  // Where the orientation cannot change, the member keeps the value it had.
  if (rt::application().supportsOrientationChange())
    initialOrientation = rt::application().orientation();
}

void QVGameWrapper::setupLocalNotifications() {
  if (LocalNotifications::isSupported())
    LocalNotifications::create(*this);
  else
    textDebug("Local notifications are not supported.");
  // Stands apart from the support check above, so the test is tried on unsupported platforms too
  // and then ends in the log.
  if (ALSettings::is("loc", "true"))
    scheduleTestNotification();
}

void QVGameWrapper::setupContext() const {
  ctx->developer = ALSettings::getSetting("dev");
  ctx->wrapperTapToResume = ALSettings::is("tap", "true");
  textDebug(fmt::format("Tap to resume: {}", ctx->wrapperTapToResume));
  // The splash is skipped only for the exact text "false" or after a start from the launcher; an
  // absent setting keeps it.
  ctx->skipSplash = loadedFromLauncher || ALSettings::is("spl", "false");
}

void QVGameWrapper::setupStage() {
  rt::Stage& stage = rt::mainStage();
  // Three families of names: "noScale" and "noScaleForced" pin an unscaled stage to the top left,
  // "noScaleBottomAlign" scales without borders from the bottom, and "exact" and "exactFit"
  // stretch. An absent or unknown name leaves scale mode and alignment alone.
  const std::string mode = ALSettings::getSetting("stg").value_or("");
  const bool atBottom = mode == "noScaleBottomAlign";
  if (mode == "noScale" || mode == "noScaleForced" || atBottom) {
    // The listener only logs the new size; no layout depends on it.
    listen(stage, rt::Event::RESIZE, &QVGameWrapper::stageResize);
    stage.setScaleMode(atBottom ? rt::ScaleMode::NoBorder : rt::ScaleMode::NoScale);
    stage.setAlign(atBottom ? rt::StageAlign::Bottom : rt::StageAlign::TopLeft);
  } else if (mode == "exact" || mode == "exactFit") {
    useExactScale = true;
    stage.setScaleMode(rt::ScaleMode::ExactFit);
  }
  rt::application().setKeepAwake(true);
  stage.setQuality(qualityNamed(ALSettings::getSetting("qua").value_or("")));
}

void QVGameWrapper::stageResize() {
  textDebug(fmt::format("{} x {}", rt::mainStage().stageWidth(), rt::mainStage().stageHeight()));
}

void QVGameWrapper::setupStatistics() {
  // init() precedes the first logStat(), so the statistics know the application and device by
  // then. The last argument must follow the same test that createAppController() uses, or the
  // statistics would report the wrong mode.
  QVGameDataAPI::instance().init(ALSettings::applicationId(), ReferralExtension::getDeviceID(),
                                 ctx->getPlatformName(), ALSettings::is("mod", "multi"));
  QVGameDataAPI::instance().logStat(QVGameDataAPI::STAT_DEVICE_ID, ZUDI::getZUDI());
}

void QVGameWrapper::setupOverlays() {
  // The key's presence is enough, whatever its text, and the list of overlays is then not read at
  // all.
  if (ALSettings::has("zbq")) {
    textDebug("Skipping overlays, using ravlin");
    return;
  }
  for (const std::string& entry : ALSettings::getList("ovr"))
    OverlayManager::instance().registerOverlay(entry);
}

void QVGameWrapper::createAppController() {
  // Any value but "multi", and no value at all, gives the single-game controller.
  if (ALSettings::is("mod", "multi")) {
    appController = rt::make<MultiAppController>(rt::mainStage(), originalScreenRect, ctx);
  } else {
    textDebug("Single.");
    appController = rt::make<SingleAppController>(rt::mainStage(), originalScreenRect, ctx);
  }
}

void QVGameWrapper::setupGameServices() {
  // Set before the providers are made so that they have a hub to join. This needs the controller,
  // so createAppController() must have run.
  appController->gameWrapper().gameServicesAPI = rt::make<GameServicesManager>();
  // Each provider joins the hub, which keeps it.
  if (ALSettings::has("lts"))
    rt::make<LootsieService>();
  // Keeps an error of this provider from stopping the providers below.
  try {
    if (ALSettings::has("sem"))
      rt::make<SessionMService>();
  } catch (const std::exception&) {
    rt::rethrowIfFatal();
    textDebug("Error creating SessionMService");
  }
  if (ALSettings::has("goo"))
    rt::make<GooglePlayGameService>();
  if (ALSettings::has("agc"))
    rt::make<AmazonGameCircleService>();
}

void QVGameWrapper::startNotificationPolls() {
  // When both settings apply, the channels are still logged, but no poll service is asked for.
  const bool leftToMediation = ALSettings::has("zbq") && ALSettings::is("ctx", "googleplay");
  for (const std::string& channel : ALSettings::getList("not")) {
    textDebug("Creating poll service for:" + channel);
    // Inside the loop, so that one bad channel, such as a name with a space, is logged and the
    // next is still tried.
    try {
      if (!leftToMediation)
        QVNotifyExtension().checkPollService(channel, ALSettings::getSetting("ctx"));
    } catch (const std::exception& error) {
      rt::rethrowIfFatal();
      textDebug(fmt::format("Error creating poll service:{}", error.what()));
    }
  }
}

} // namespace shell
