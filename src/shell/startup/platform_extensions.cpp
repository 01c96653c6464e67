/*
 * Wraps the platform's extensions for rating, local notifications, audio and polling, each reached
 * through a constant context. Rating and the set-up of notifications use tryCall(), while
 * scheduling, audio and polling use call() and leave its errors to their callers. Notifications
 * also report back through status events, which are only logged.
 */
#include "shell/startup/platform_extensions.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/single.hpp"
#include "shell/device/native_context.hpp"
#include "shell/startup/debug_log.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace shell {
namespace {

constexpr NativeContext RATING(RatingPrompt::EXTENSION_ID);
constexpr NativeContext NOTIFICATIONS(LocalNotifications::EXTENSION_ID);
constexpr NativeContext AUDIO(AudioEnhancement::EXTENSION_ID);
constexpr NativeContext POLLS(QVNotifyExtension::EXTENSION_ID);

// Shared by all QVNotifyExtension objects, because the start-up makes a new one for each channel
// and the extension is to be initialised once.
struct PollState {
  bool initialised = false;
};

/// A notice's code is its type, and its level the notification as JSON.
void logNotice(const rt::StatusEvent& notice) {
  // A level that is not JSON becomes a null value, so the notice is still logged instead of
  // raising an error inside the listener.
  const rt::Value notification = rt::Value::tryJson(notice.level).value_or(rt::Value());
  textDebug("OnNotification");
  textDebug(fmt::format("{}: {}/ {} /{}", notice.code, notification["title"].toText(),
                        notification["message"].toText(), notification["extra"].toJson()));
}

// Compares plain ASCII ranges, so the result does not depend on the locale, and the bytes of a
// letter such as "é" are refused.
bool isWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

bool RatingPrompt::isSupported() {
  return RATING.tryCall("isSupported").toBool();
}

void RatingPrompt::create(int events) {
  // The extension takes its numbers by position; the names keep launches, events and days from
  // being mixed up. Only the event count is the caller's to choose.
  constexpr int LAUNCHES = 0;
  constexpr int DAYS = 0;
  constexpr int DAYS_BEFORE_ASKING_AGAIN = 1;
  RATING.tryCall("create", {"", "Rate This Game",
                            "If you like this app, please take a moment to rate it.  Thanks!", "Rate Now",
                            "Not Now", "Don't ask again", LAUNCHES, events, DAYS, DAYS_BEFORE_ASKING_AGAIN});
}

void RatingPrompt::incrementEventCount() {
  RATING.tryCall("incrementEventCount");
}

bool RatingPrompt::areRatingConditionsMet() {
  return RATING.tryCall("areRatingConditionsMet").toBool();
}

bool LocalNotifications::isSupported() {
  return NOTIFICATIONS.tryCall("isSupported").toBool();
}

void LocalNotifications::create(rt::Object& owner) {
  NOTIFICATIONS.tryCall("create");
  // The listener is registered through the owner, since these functions have no object of their
  // own to listen with.
  owner.listen(NOTIFICATIONS.extension(), rt::StatusEvent::STATUS, &logNotice);
}

void LocalNotifications::schedule(const Notification& notification) {
  // Checked on each call, so create() need not have succeeded. Callers must be ready for the
  // throw.
  if (!isSupported())
    throw rt::Error("Local notifications are not supported.");
  NOTIFICATIONS.call("schedule", {notification.id, notification.seconds, notification.title,
                                  notification.message, notification.action, notification.extra});
}

void AudioEnhancement::createIfSupported() {
  // The context is tested first, so where the extension is missing neither call is made and
  // nothing is thrown.
  if (AUDIO && AUDIO.call("isSupported").toBool())
    AUDIO.call("create");
}

QVNotifyExtension::QVNotifyExtension() {
  if (!POLLS)
    rt::trace("Failed to create extension context.");
  else if (!std::exchange(rt::single<PollState>().initialised, true))
    POLLS.call("initExtension");
}

void QVNotifyExtension::checkPollService(const std::string& channel,
                                         const std::optional<std::string>& context) const {
  // Refuses a bad name before the extension sees it: "daily_1" passes, "my.channel" throws.
  if (!std::ranges::all_of(channel, isWordCharacter))
    throw rt::Error("Channel must be alphanumeric, no spaces, periods, symbols, etc.");
  POLLS.call("checkPollService", {channel, context});
}

} // namespace shell
