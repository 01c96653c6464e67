#pragma once

#include "runtime/core/object.hpp"
#include "runtime/core/single.hpp"
#include "shell/services/sdk.hpp"

namespace shell {

/// Registers the device for push notifications, and opens the link that a notification carries.
class EasyPushNotificationManager final : public rt::Object {
public:
  static EasyPushNotificationManager& instance() { return rt::single<EasyPushNotificationManager>(); }

private:
  friend struct rt::Factory;
  EasyPushNotificationManager();

  /// A report's level is JSON, which the handler gets parsed; null when it is not.
  void onReport(std::string_view code, std::function<void(const rt::Value&)> handler);

  Sdk _push{"platform.push"};
};

} // namespace shell
