/*
 * Wraps the shell's commands in typed methods, each of which hands a command name and its
 * arguments to `send`. There the game id is added, and a missing instance or unfinished handshake
 * throws. The names are part of the protocol and follow no single pattern: some lack the "qv"
 * prefix and "qvShowLeaderBoard" has a capital B, so keep them exactly as spelled.
 */
#include "gameapi/qv_game_api.hpp"

namespace gameapi {

// Throws before the handshake like other commands, so it cannot report trouble during start-up.
void QVGameAPI::log(std::string_view message) {
  send("qvLog", {message});
}

void QVGameAPI::setFrameRate(double frameRate) {
  send("qvSetFrameRate", {frameRate});
}

void QVGameAPI::changeProfile() {
  send("qvChangeProfile");
}

void QVGameAPI::showLeaderboard(std::string_view name) {
  send("qvShowLeaderBoard", {name});
}

void QVGameAPI::openAppPurchasePage(std::string_view packageName) {
  send("openAppPurchasePage", {packageName});
}

void QVGameAPI::showAd(double xPos, double yPos) {
  send("qvShowAd", {xPos, yPos});
}

void QVGameAPI::customCommand(std::string_view command) {
  send("customCommand", {command});
}

void QVGameAPI::showNextAd() {
  send("qvShowNextAd");
}

void QVGameAPI::removeAd() {
  send("qvRemoveAd");
}

void QVGameAPI::requestPause() {
  send("qvRequestPauseGame");
}

void QVGameAPI::requestResume() {
  send("qvRequestResumeGame");
}

void QVGameAPI::setStageQuality(std::string_view stageQuality) {
  send("qvSetStageQuality", {stageQuality});
}

void QVGameAPI::requestQuit() {
  send("qvRequestQuitGame");
}

void QVGameAPI::showMoreGames() {
  send("qvRequestShowMoreGames");
}

void QVGameAPI::submitStat(std::string_view name, int value, bool displayLeaderboard,
                           std::string_view type) const {
  // Checked before sending, and case matters: "max" passes, "MAX" throws.
  if (type != STAT_TYPE_MAX && type != STAT_TYPE_MIN && type != STAT_TYPE_REPLACE)
    throw rt::Error("Invalid stat type.  Valid types are QVGameAPI.STAT_TYPE_MIN, QVGameAPI.STAT_TYPE_MAX, "
                    "QVGameAPI.STAT_TYPE_REPLACE");
  send("qvReceiveStat", {name, value, displayLeaderboard, type});
}

} // namespace gameapi
