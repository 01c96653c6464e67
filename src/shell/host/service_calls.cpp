#include "runtime/core/strings.hpp"
#include "shell/host/game_wrapper.hpp"
#include "shell/startup/debug_log.hpp"
#include "shell/startup/platform_extensions.hpp"

namespace shell {

void GameWrapper::displayScoreboard(const std::string& scoreboardId) {
  log("DisplayScoreboard: " + scoreboardId);
  textDebug("DisplayScoreboard: " + scoreboardId);
  if (isDesktop())
    return showTestMessage("Display Leaderboard with id:\n" + scoreboardId +
                           "\n\nThe actual leaderboard system used will vary by environment.");
  // TODO(services): gameServicesAPI, when set, displayScoreboard(scoreboardId)
}

void GameWrapper::submitScore(const std::string& scoreboardId, double score, const std::string& extra) {
  const std::string submitting = "Submitting score of:" + rt::formatNumber(score) + "\n with leaderboard id:";
  const std::string advice = "If you want to display a leaderboard you must call displayScoreboard";
  log(submitting + "\n" + scoreboardId + "\n" + advice);
  textDebug(submitting + scoreboardId + advice);
  if (isDesktop())
    return showTestMessage(submitting + scoreboardId + "\n\n " + advice);
  // TODO(services): gameServicesAPI, when set, submitScore(scoreboardId, score, extra)
}

void GameWrapper::grantAchievement(std::string achievementId) {
  std::erase_if(achievementId, [](char c) { return rt::contains(" \t\n\v\f\r", {&c, 1}); });
  textDebug("achievement granted:" + achievementId);
  log("achievement granted:" + achievementId);
  if (isDesktop())
    return showTestMessage("Achievement granted with id:\n" + achievementId +
                           "\n\nThe actual achievement system used will vary by environment.");
  // TODO(services): gameServicesAPI, when set, grantAchievement(achievementId)
}

void GameWrapper::offerScoreCalls(rt::DynamicObject& api) {
  api.method("displayScoreboard", bound(&GameWrapper::displayScoreboard));
  api.method("submitScore", bound(&GameWrapper::submitScore));
  api.method("grantAchievement", bound(&GameWrapper::grantAchievement));
  api.method("usingGameServices", [] {
    // TODO(services): whether gameServicesAPI is set
    return false;
  });
  api.method("getGameServicesName", [] {
    // TODO(services): gameServicesAPI, when set, getName()
    return std::string("none");
  });
  api.method("hideScoreboard", [] {
    // TODO(services): gameServicesAPI, when set, hideScoreboard()
  });
  api.method("showAchievements", [] {
    // TODO(services): gameServicesAPI, when set, displayAchievements()
  });
  api.method("hasAchievement", [](const std::string& achievementId) {
    // TODO(services): gameServicesAPI, when set, hasAchievement(achievementId)
    return false;
  });
}

void GameWrapper::offerCoinCalls(rt::DynamicObject& api) {
  api.method("coinsInit", [](const std::string& appId, int gameId) {
    // TODO(services): getCurrencySchemas; onAuth grants the install of appId;
    // loginFromDevice(ZUDI::getZUDI(), gameId)
  });
  api.method("coinsGetLoggedIn", [] {
    // TODO(services): QVCoinsAPI loggedIn
    return false;
  });
  api.method("coinsGetUsername", [] {
    // TODO(services): QVCoinsAPI username when logged in
    return std::string("Guest");
  });
  // TODO(services): "coinsGrant" and "coinsSpend" (currency, amount, reason, trigger, rt::Function onSuccess,
  // onFailed)
}

void GameWrapper::offerReportingCalls(rt::DynamicObject& api) {
  api.method("gamedataSubscribeEmail", [](const std::string& email, const std::string& name,
                                          const rt::Function& onSuccess, const rt::Function& onFailed) {
    // TODO(services): QVGameDataAPI subscribe with the same values
  });
  api.method("gamedataLogStat", [](int stat, const std::string& data, const rt::Function& onSuccess,
                                   const rt::Function& onFailed) {
    // TODO(services): QVGameDataAPI logStat with the same values
  });
  // A picture crosses the protocol as the bytes of a PNG, JPEG or WebP file.
  api.method("shareImage",
             [](const rt::Bytes& imageData, const std::string& title, const std::string& message) {
               textDebug("GameWrapper: Sharing Image");
               // TODO(services): SharingManager shareImage(rt::Picture::decode(imageData), title, message)
             });
  api.method("shareText", [](const std::string& title, const std::string& message) {
    textDebug("GameWrapper: Sharing Text");
    // TODO(services): SharingManager shareText(title, message)
  });
  api.method("logEvent", [](const std::string& event, const rt::Record& params) {
    textDebug("GameWrapper::logEvent:: " + event);
    // TODO(ads): with the mediation manager, textDebug "logEvent: Send this event to Ravlin: " + event;
    // reportGameEvent
    // TODO(services): TrackingManager trackCustomEventWithParams(event, params)
  });
}

void GameWrapper::scheduleLocalNotification(double seconds, const std::string& title,
                                            const std::string& message) {
  // TODO(ads): with the mediation manager, a debug line with title and delay,
  // enableLocalNotificationWithDelay, return
  if (LocalNotifications::isSupported())
    LocalNotifications::schedule({.seconds = seconds, .title = title, .message = message});
}

} // namespace shell
