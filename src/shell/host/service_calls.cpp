/*
 * Carries out the game's calls for scores, achievements, coins, reports, sharing and notifications
 * by passing them to the shell's services. The offer methods register named calls on the object
 * they are given, either bound to a method of the wrapper or as a lambda. Score calls go to
 * `gameServicesAPI`, which may be null, and on the desktop some of them show a test message
 * instead. The other calls fetch their service's shared instance when the call comes in.
 */
#include "runtime/core/strings.hpp"
#include "shell/ads/mediation/reward_ad_manager_ravlin.hpp"
#include "shell/host/game_wrapper.hpp"
#include "shell/services/qv_coins_api.hpp"
#include "shell/services/qv_game_data_api.hpp"
#include "shell/services/sharing_manager.hpp"
#include "shell/services/tracking_manager.hpp"
#include "shell/startup/debug_log.hpp"
#include "shell/startup/platform_extensions.hpp"

namespace shell {

void GameWrapper::displayScoreboard(const std::string& scoreboardId) {
  logTwice("DisplayScoreboard: " + scoreboardId);
  // The desktop is answered before the hub is looked at, so the message appears whether or not a
  // hub is set. Elsewhere a missing hub leaves the log lines as the call's sole effect.
  if (isDesktop())
    return showTestMessage("Display Leaderboard with id:\n" + scoreboardId +
                           "\n\nThe actual leaderboard system used will vary by environment.");
  if (gameServicesAPI)
    gameServicesAPI->displayScoreboard(scoreboardId);
}

void GameWrapper::submitScore(const std::string& scoreboardId, double score, const std::string& extra) {
  // The pieces are joined differently for each reader: with line breaks for `log` and the test
  // message, and without them for the debug log, which is why this does not go through `logTwice`.
  const std::string submitting = "Submitting score of:" + rt::formatNumber(score) + "\n with leaderboard id:";
  const std::string advice = "If you want to display a leaderboard you must call displayScoreboard";
  log(submitting + "\n" + scoreboardId + "\n" + advice);
  textDebug(submitting + scoreboardId + advice);
  if (isDesktop())
    return showTestMessage(submitting + scoreboardId + "\n\n " + advice);
  if (gameServicesAPI)
    gameServicesAPI->submitScore(scoreboardId, score, extra);
}

void GameWrapper::grantAchievement(std::string achievementId) {
  // Removes white space anywhere in the id, not just at its ends, so "first dive" becomes
  // "firstdive". The parameter is taken by value for this, and the log, the test message and the
  // hub all get the shortened id.
  std::erase_if(achievementId, [](char c) { return rt::contains(" \t\n\v\f\r", {&c, 1}); });
  logTwice("achievement granted:" + achievementId);
  if (isDesktop())
    return showTestMessage("Achievement granted with id:\n" + achievementId +
                           "\n\nThe actual achievement system used will vary by environment.");
  if (gameServicesAPI)
    gameServicesAPI->grantAchievement(achievementId);
}

void GameWrapper::offerScoreCalls(rt::DynamicObject& api) {
  api.method("displayScoreboard", bound(&GameWrapper::displayScoreboard));
  api.method("submitScore", bound(&GameWrapper::submitScore));
  api.method("grantAchievement", bound(&GameWrapper::grantAchievement));
  // The lambdas here read `gameServicesAPI` at the time of the call, so a hub that is set after
  // the calls were offered is still used. Without one, the queries answer false or "none" and the
  // display calls do nothing.
  api.method("usingGameServices", [this] { return gameServicesAPI != nullptr; });
  api.method("getGameServicesName", [this] { return gameServicesAPI ? gameServicesAPI->getName() : "none"; });
  api.method("hideScoreboard", [this] {
    if (gameServicesAPI)
      gameServicesAPI->hideScoreboard();
  });
  api.method("showAchievements", [this] {
    if (gameServicesAPI)
      gameServicesAPI->displayAchievements();
  });
  api.method("hasAchievement", [this](const std::string& achievementId) {
    return gameServicesAPI && gameServicesAPI->hasAchievement(achievementId);
  });
}

void GameWrapper::offerCoinCalls(rt::DynamicObject& api) {
  api.method("coinsInit", [](const std::string& appId) {
    auto& coins = QVCoinsAPI::instance();
    coins.getCurrencySchemas();
    // Set before the login is asked for, so that it is in place when the login succeeds. It holds
    // its own copy of `appId`, since it can run after this call has returned.
    coins.onAuth = [appId] { QVCoinsAPI::instance().grantAppInstall(appId); };
    coins.loginFromDevice(getDeviceId());
  });
  api.method("coinsGetLoggedIn", [] { return QVCoinsAPI::instance().loggedIn(); });
  api.method("coinsGetUsername", [] {
    const auto& coins = QVCoinsAPI::instance();
    return coins.loggedIn() ? coins.username() : "Guest";
  });
  // Makes one call out of a pointer to a member of `QVCoinsAPI`, so that granting and spending
  // take the same arguments in the same order. Both operations must therefore keep the same
  // signature.
  const auto transfer = [](auto operation) {
    return
        [operation](const std::string& currency, int amount, const std::string& reason,
                    const std::string& trigger, const rt::Function& onSuccess, const rt::Function& onFailed) {
          (QVCoinsAPI::instance().*operation)(currency, amount, reason, trigger, onSuccess, onFailed);
        };
  };
  api.method("coinsGrant", transfer(&QVCoinsAPI::grantCurrency));
  api.method("coinsSpend", transfer(&QVCoinsAPI::spendCurrency));
}

void GameWrapper::offerReportingCalls(rt::DynamicObject& api) {
  api.method("gamedataSubscribeEmail", [](const std::string& email, const std::string& name,
                                          const rt::Function& onSuccess, const rt::Function& onFailed) {
    QVGameDataAPI::instance().subscribe(email, name, onSuccess, onFailed);
  });
  api.method("gamedataLogStat", [](int stat, const std::string& data, const rt::Function& onSuccess,
                                   const rt::Function& onFailed) {
    QVGameDataAPI::instance().logStat(stat, data, onSuccess, onFailed);
  });
  // A picture crosses the protocol as the bytes of a PNG, JPEG or WebP file.
  api.method("shareImage",
             [](const rt::Bytes& imageData, const std::string& title, const std::string& message) {
               textDebug("GameWrapper: Sharing Image");
               SharingManager::instance().shareImage(*rt::Picture::decode(imageData), title, message);
             });
  api.method("shareText", [](const std::string& title, const std::string& message) {
    textDebug("GameWrapper: Sharing Text");
    SharingManager::instance().shareText(title, message);
  });
  api.method("logEvent", [](const std::string& event, const rt::Value& params) {
    textDebug("GameWrapper::logEvent:: " + event);
    // Ravlin gets the event's name alone. The tracking below gets the name with its parameters,
    // whether or not Ravlin is active.
    if (RewardAdManagerRavlin::active()) {
      textDebug("logEvent: Send this event to Ravlin: " + event);
      Ravlin::getInstance().reportGameEvent(event);
    }
    TrackingManager::instance().trackCustomEventWithParams(event, params);
  });
}

void GameWrapper::scheduleLocalNotification(double seconds, const std::string& title,
                                            const std::string& message) {
  // One route or the other is taken: the return keeps the device from scheduling the same
  // notification a second time. Ravlin takes the delay as a whole number of seconds, while the
  // device's own scheduler is given the fraction too.
  if (RewardAdManagerRavlin::active()) {
    textDebug("Scheduling the notification " + title + " through Ravlin, in " + rt::formatNumber(seconds) +
              " s");
    return Ravlin::getInstance().enableLocalNotificationWithDelay(title, message, rt::toInt(seconds));
  }
  // Where notifications are not supported, the request is dropped without a word to the game.
  if (LocalNotifications::isSupported())
    LocalNotifications::schedule({.seconds = seconds, .title = title, .message = message});
}

} // namespace shell
