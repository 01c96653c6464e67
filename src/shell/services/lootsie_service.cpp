/*
 * Connects the shell to the Lootsie extension, giving awards for granted achievements, for
 * finished levels and at a steady interval of play. If the extension is there, setting up
 * configures it, starts the timer, builds the store button and joins the hub. Game states arriving
 * from the hub then drive the level award, the button and its badge.
 */
#include "shell/services/lootsie_service.hpp"

#include "runtime/display/input_events.hpp"
#include "shell/host/protocol.hpp"
#include "shell/services/game_services_manager.hpp"
#include "shell/services/picture_button.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"

#include <fmt/format.h>

#include <charconv>

namespace shell {
namespace {

int awardMilliseconds() {
  const std::string text = ALSettings::getSubSetting("lts", "timer").value_or("");
  int milliseconds = 0;
  // The error code is not needed: empty, non-numeric or overflowing text leaves 0, which selects
  // the default. Leading digits are enough, so "90000" gives 90000 and "90s" gives 90.
  std::from_chars(text.data(), text.data() + text.size(), milliseconds);
  if (milliseconds <= 0)
    return LootsieService::TIMER_DELAY;
  textDebug(fmt::format("Timer override: {}", milliseconds));
  return milliseconds;
}

} // namespace

void LootsieService::setUp() {
  textDebug("Creating Lootsie Game Service");
  // Leaving here means that no timer runs and no button exists. Staying out of the hub matters
  // too, since receiveGameState uses the button without checking it.
  if (!_extension.isPresent())
    return textDebug("Lootsie: the extension is missing");
  initialize();
  GameServicesManager::addProvider(rt::ref(this));
}

void LootsieService::initialize() {
  textDebug("Init Lootsie: ");
  _extension.init(ALSettings::getSubSetting("lts", "id"));
  if (const auto location = ALSettings::getSubSetting("lts", "location")) {
    textDebug("Display at location: " + *location);
    _lootsieDisplayLocation = *location;
  }
  // Must be set before toggleTimer, which reads it; the default of 120000 ms becomes 120 seconds.
  _awardSeconds = awardMilliseconds() / 1000.0;
  toggleTimer(true);

  _storeSprite = rt::make<StoreButton>("lootsieOverlay.png");
  _storeSprite->setBadge(1);
  listen(_storeSprite, rt::PointerEvent::CLICK, [this] {
    // The badge stays off until the game next reports its main menu.
    _storeSprite->setBadge(0);
    textDebug("Lootsie: Opening Web View");
    _extension.showWebView();
  });
}

void LootsieService::grantAchievement(const std::string& achievementId) {
  textDebug("Lootsie:: grantAchievement - " + achievementId);
  _extension.awardAchievement(achievementId);
}

void LootsieService::receiveGameState(const std::string& gameState) {
  if (gameState == protocol::LEVEL_END) {
    textDebug("Lootsie:: receiveGameState - award levelComplete");
    _extension.awardAchievement("levelComplete");
  }
  textDebug("Lootsie: received game state: " + gameState);
  if (gameState == protocol::MAIN_MENU)
    _storeSprite->setBadge(1);
  _storeSprite->followGameState(gameState);
}

void LootsieService::toggleTimer(bool running) {
  if (!running)
    return _awardTimer.cancel();
  // Starting a running timer changes nothing, so repeated calls neither stack up awards nor
  // restart the interval.
  if (_awardTimer.isActive())
    return;
  _awardTimer = every(_awardSeconds, [this] {
    textDebug("Lootsie:: onTimer - award achievement");
    _extension.awardAchievement("timer");
  });
}

} // namespace shell
