#pragma once

#include "runtime/core/single.hpp"
#include "shell/services/sdk.hpp"

#include <string>

namespace shell {

/// Analytics: every event goes to Google Analytics as a screen view (setting `ana`) and to Flurry as an
/// event (setting `flr`).
class TrackingManager final {
public:
  static TrackingManager& instance() { return rt::single<TrackingManager>(); }

  void trackCustomEvent(const std::string& data);
  /// `params` is a record, or null for none. Only Flurry gets it.
  void trackCustomEventWithParams(const std::string& event, const rt::Value& params);
  void endSession();

private:
  friend struct rt::Factory;
  TrackingManager();

  void startGoogle();
  void startFlurry();
  void track(const std::string& event, const rt::Value& params);
  void trackScreenView(const std::string& screen);

  Sdk _google{"platform.googleAnalytics"};
  Sdk _flurry{"platform.flurry"};
  bool _useFlurry = false;
  bool _useGoogle = false;
};

} // namespace shell
