#pragma once

#include "runtime/core/value.hpp"

namespace shell {

/// The platform's rate-this-app prompt, which decides by its own counts when to ask the player.
class RatingPrompt final {
public:
  static constexpr std::string_view EXTENSION_ID = "platform.ratingPrompt";

  static bool isSupported();
  /// The prompt's conditions are met once that many events have been counted.
  static void create(int events);
  static void incrementEventCount();
  static bool areRatingConditionsMet();
};

/// Notifications that the platform shows later, also while the application is not running.
class LocalNotifications final {
public:
  static constexpr std::string_view EXTENSION_ID = "platform.localNotifications";

  struct Notification {
    /// One that is scheduled replaces an earlier one of the same id.
    int id = 100;
    double seconds = 0;
    std::string title;
    std::string message;
    std::string action;
    rt::Record extra;
  };

  static bool isSupported();
  /// Starts the extension, and logs its notices for as long as `owner` lives.
  static void create(rt::Object& owner);
  /// Throws when notifications are not supported.
  static void schedule(const Notification& notification);
};

/// A device's own improvement of the sound, which only needs switching on.
class AudioEnhancement final {
public:
  static constexpr std::string_view EXTENSION_ID = "platform.audioEnhancement";

  /// Does nothing where there is none, and passes on a failure of the extension.
  static void createIfSupported();
};

/// Has the platform poll a channel for notifications on the application's behalf.
class QVNotifyExtension final {
public:
  static constexpr std::string_view EXTENSION_ID = "com.quenvale.qvnotifyservice";

  QVNotifyExtension();
  /// Throws for a channel that is not a plain word, and when the extension is absent or fails.
  void checkPollService(const std::string& channel, const std::optional<std::string>& context) const;
};

} // namespace shell
