/*
 * Passes events on to up to two analytics services. The constructor starts those whose setting is
 * present and leaves the result in two flags; track() and endSession() consult these before they
 * call out. Both public tracking methods log their event and then meet in track().
 */
#include "shell/services/tracking_manager.hpp"

#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"

#include <fmt/format.h>

namespace shell {

TrackingManager::TrackingManager() {
  if (ALSettings::has("ana"))
    startGoogle();
  if (ALSettings::has("flr"))
    startFlurry();
  textDebug(fmt::format("TrackingManager: Google Analytics {}, Flurry {}", _useGoogle ? "on" : "off",
                        _useFlurry ? "on" : "off"));
}

void TrackingManager::trackCustomEvent(const std::string& data) {
  textDebug("TrackingManager: " + data);
  track(data, {});
}

void TrackingManager::trackCustomEventWithParams(const std::string& event, const rt::Value& params) {
  textDebug("TrackingManager:: trackCustomEventWithParams - " + event);
  track(event, params);
}

void TrackingManager::endSession() {
  if (_useFlurry)
    _flurry.call("endSession");
}

void TrackingManager::startGoogle() {
  if (!_google.isPresent())
    return textDebug("Google Analytics is not supported.");
  // Sent before the flag is set, which works because trackScreenView() does not look at the flag.
  // Other callers have to check it themselves, as track() does.
  trackScreenView("GameLaunch");
  _useGoogle = true;
}

void TrackingManager::startFlurry() {
  try {
    _flurry.call("startSession", {ALSettings::getSetting("flr")});
    // A start that throws and an extension that is absent both end with the flag false, so the one
    // message below serves both.
    _useFlurry = _flurry.isPresent();
  } catch (const std::exception&) {
    rt::rethrowIfFatal();
    _useFlurry = false;
  }
  if (!_useFlurry)
    textDebug("Problem setting up flurry.");
}

void TrackingManager::track(const std::string& event, const rt::Value& params) {
  // An event without params goes out as a list of one, not with a null in second place.
  if (_useFlurry)
    _flurry.call("logEvent", params.isNull() ? rt::List{event} : rt::List{event, params});
  if (_useGoogle)
    trackScreenView(event);
}

void TrackingManager::trackScreenView(const std::string& screen) {
  _google.call("trackScreenView", {ALSettings::getSetting("ana"), screen});
}

} // namespace shell
