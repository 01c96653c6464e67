/*
 * Translates between the host's QVGameAPI and the game's bus. init wires both directions: host
 * messages become bus events, and scene ends and time-outs become requests for an interstitial.
 * The host's pause is kept here, apart from the player's own, which can hold back the resume
 * event.
 */
#include "game/flow/wistrel_api_manager.hpp"

#include "game/flow/event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/main.hpp"
#include "game/flow/save_data.hpp"
#include "game/flow/sounds.hpp"
#include "gameapi/qv_game_api.hpp"

namespace game {
namespace {

using gameapi::QVGameAPI;
using gameapi::QVGameEvent;

} // namespace

// The host is created first because the listeners attach to it, and gameReady() comes last so that
// nothing it sets off finds a listener missing.
void WistrelAPIManager::init() {
  QVGameAPI& host = QVGameAPI::create(Main::instance().stage(), GAME_ID);
  listenOnce(host, QVGameEvent::CONTAINER_READY, [] { Main::instance().onApiReady(); });
  listen(host, QVGameEvent::GAME_PAUSING, &WistrelAPIManager::onHostPausing);
  listen(host, QVGameEvent::GAME_RESUMED, &WistrelAPIManager::onHostResumed);
  listen(host, QVGameEvent::GAME_QUITTING, [] {
    Sounds::stopSounds();
    SaveData::saveUnsaved();
  });
  listen(host, QVGameEvent::REWARD_VIDEO_COMPLETE, [] { bus().post(CustomEvents::REWARD_VIDEO_COMPLETE); });
  listen(host, QVGameEvent::REWARD_VIDEO_FAIL, [] { bus().post(CustomEvents::REWARD_VIDEO_FAIL); });

  // Before the game can start, so that the interstitial is asked for before any controller reacts.
  listen(bus(), CustomEvents::SCENE_FINISHED, &WistrelAPIManager::show3rdPartyAd);
  listen(bus(), CustomEvents::TIME_END, &WistrelAPIManager::show3rdPartyAd);
  QVGameAPI::gameReady();
}

// The query also passes the texts of the offer, and RequestRewardedVideo names no kind, so ask for
// availability right before requesting.
bool WistrelAPIManager::isStandardRewardVideoAvailable() const {
  return QVGameAPI::isRewardedVideoAvailable(QVGameAPI::REWARD_VIDEO_STANDARD, "Bonus! Mission Star",
                                             "Claim the star", "You got a star!");
}

bool WistrelAPIManager::isHelpRewardVideoAvailable() const {
  return QVGameAPI::isRewardedVideoAvailable(QVGameAPI::REWARD_VIDEO_HELP, "Rescue! Time Bonus!", "Claim 60s",
                                             "You got 60s!");
}

bool WistrelAPIManager::isAchievementRewardVideoAvailable() const {
  return QVGameAPI::isRewardedVideoAvailable(QVGameAPI::REWARD_VIDEO_ACHIEVEMENT,
                                             "Congratulations! Star Boost!", "Claim the star",
                                             "You got a star!");
}

void WistrelAPIManager::RequestRewardedVideo() const {
  QVGameAPI::requestRewardedVideo();
}

void WistrelAPIManager::show3rdPartyAd() const {
  QVGameAPI::show3rdPartyAd();
}

// The flag is set before the event goes out, so that whoever handles GAME_PAUSING already finds
// isHostPaused() true.
void WistrelAPIManager::onHostPausing() {
  _hostPaused = true;
  bus().post(CustomEvents::GAME_PAUSING);
}

// Clears the flag even when the pause popup keeps GAME_RESUMED back.
void WistrelAPIManager::onHostResumed() {
  _hostPaused = false;
  // Under the pause popup it is the player who resumes.
  if (!GameManager::instance().pause())
    bus().post(CustomEvents::GAME_RESUMED);
}

} // namespace game
