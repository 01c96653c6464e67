/*
 * Starts the push extension with the ids from the application descriptor and attaches handlers to
 * its reports. Creating the object does all the work: each report passes through onReport, which
 * parses its JSON before the handler sees it. Registration results and foreground notifications
 * are only logged, while a resume or a dismissed alert also opens the link carried by the
 * notification.
 */
#include "shell/services/easy_push_notification_manager.hpp"

#include "runtime/core/descriptor.hpp"
#include "shell/startup/debug_log.hpp"
#include "shell/startup/qv_game_wrapper.hpp"
#include "shell/store/app_context.hpp"

#include <fmt/format.h>

namespace shell {
namespace {

void openLinkOf(const rt::Value& notification) {
  // A link that is missing or is not text opens nothing.
  if (const rt::Value& link = notification["data"]["link"]; link.isText())
    QVGameWrapper::instance().ctx->openLink(link.toText());
}

} // namespace

EasyPushNotificationManager::EasyPushNotificationManager() {
  // Without push the constructor ends here: the extension is not initialised and no handler is
  // attached.
  if (!_push.call("areNotificationsAvailable").toBool()) {
    textDebug("Push is not supported or is turned off...");
    return;
  }
  _push.call("initGameThrive",
             {rt::descriptor().service("pushApplicationId"), rt::descriptor().service("pushSender"), true});

  onReport("tokenRegistered", [](const rt::Value&) { textDebug("Push: the device is registered"); });
  onReport("registrationFailed", [](const rt::Value& error) {
    textDebug(fmt::format("reg failed: {}={}", error["id"].toText(), error["message"].toText()));
  });
  onReport("foregroundNotification", [](const rt::Value& notification) {
    textDebug(fmt::format("Push: received {}, badge {}, title {}", notification["payload"].toText(),
                          notification["badge"].toText(), notification["title"].toText()));
  });
  onReport("resumedFromNotification", [](const rt::Value& notification) {
    textDebug("Push: resumed from a notification");
    // The data is logged before the link is opened, so the log shows what came with the
    // notification.
    for (const auto& [name, value] : notification["data"].record())
      textDebug(fmt::format("{}={}", name, value.toText()));
    openLinkOf(notification);
  });
  onReport("alertDismissed", [](const rt::Value& notification) {
    textDebug("Push: an alert was dismissed");
    openLinkOf(notification);
  });
}

void EasyPushNotificationManager::onReport(std::string_view code,
                                           std::function<void(const rt::Value&)> handler) {
  _push.on(*this, code, [handler = std::move(handler)](const std::string& level) {
    // Text that is not JSON still reaches the handler, as a null value, so a handler must cope
    // with fields that are not there.
    handler(rt::Value::tryJson(level).value_or(rt::Value()));
  });
}

} // namespace shell
