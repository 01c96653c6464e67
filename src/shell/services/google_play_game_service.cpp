/*
 * Translates the shell's score and achievement requests into calls on the Google Play games
 * extension. Setting up initialises the extension, starts a sign-in and joins the hub. The sign-in
 * reports then switch _supported, which decides whether later requests go out or are merely
 * logged, and the results of score submissions are relayed to the game.
 */
#include "shell/services/google_play_game_service.hpp"

#include "shell/host/protocol.hpp"
#include "shell/services/game_services_manager.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"
#include "shell/startup/qv_game_wrapper.hpp"

#include <fmt/format.h>

#include <utility>

namespace shell {
namespace {

/// Null for a name that the setting does not map.
rt::Value mapped(const std::string& name) {
  return ALSettings::getSubSetting("goo", name);
}

} // namespace

void GooglePlayGameService::setUp() {
  textDebug("Creating GooglePlay Game Service");
  // The service joins the hub even when the extension is missing; its requests then end in a log
  // line.
  initialize();
  GameServicesManager::addProvider(rt::ref(this));
}

void GooglePlayGameService::initialize() {
  if (std::exchange(_initialized, true))
    return;
  if (!_games.isPresent())
    return textDebug("GooglePlay Service Not Supported");
  textDebug("Initializing Google Game Service");
  _games.call("create");
  textDebug("Done");
  // Set before the sign-in has answered, so achievement requests made in the meantime are passed
  // on.
  _supported = true;

  _games.on(*this, "signInSucceeded", [this](const std::string&) {
    textDebug("Signed into GooglePlay Services.");
    _supported = true;
  });
  _games.on(*this, "signInFailed", [this](const std::string&) {
    textDebug("something went wrong signing into GooglePlay Services.");
    // Holds until a later sign-in succeeds. A leaderboard or score request made while signed out
    // starts such an attempt.
    _supported = false;
  });
  _games.on(*this, "submitScoreSucceeded",
            [](const std::string&) { QVGameWrapper::instance().notifyGame(protocol::SCORE_SUBMIT_SUCCESS); });
  _games.on(*this, "submitScoreFailed",
            [](const std::string&) { QVGameWrapper::instance().notifyGame(protocol::SCORE_SUBMIT_FAILED); });
  // Comes after the handlers are attached, so that a quick answer finds them in place.
  _games.call("signIn");
}

void GooglePlayGameService::displayScoreboard(const std::string& scoreboardId) {
  textDebug("Showing Leaderboard:" + scoreboardId);
  // The request is not remembered: when signed out the player gets a sign-in, and has to ask for
  // the leaderboard again afterwards.
  if (isSignedOut())
    _games.call("signIn");
  else if (supports("DisplayScoreboard"))
    _games.call("showLeaderboard", {mapped(scoreboardId)});
}

void GooglePlayGameService::submitScore(const std::string& scoreboardId, double score, const std::string&) {
  if (isSignedOut()) {
    textDebug("Submit Score, but GooglePlay service not signed in");
    // The score is dropped rather than queued, and the game is told neither success nor failure
    // for it.
    _games.call("signIn");
  } else if (supports("Submit Score")) {
    // A board that the setting does not map goes out as null.
    _games.call("submitScore", {mapped(scoreboardId), score});
  }
}

void GooglePlayGameService::displayAchievements() {
  // Unlike the leaderboard, this does not check the sign-in or start one.
  if (supports("DisplayAchievements"))
    _games.call("showAchievements");
}

void GooglePlayGameService::grantAchievement(const std::string& achievementId) {
  if (supports("Grant Achievement"))
    _games.call("unlockAchievement", {mapped(achievementId)});
}

bool GooglePlayGameService::isSignedOut() const {
  // Presence is tested first, so a missing extension counts as not signed out and the request
  // falls through to supports, which logs it.
  return _games.isPresent() && !_games.call("isSignedIn").toBool();
}

bool GooglePlayGameService::supports(std::string_view request) const {
  if (!_supported)
    textDebug(fmt::format("{}, but GooglePlay service is not supported", request));
  return _supported;
}

} // namespace shell
