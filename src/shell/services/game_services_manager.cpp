/*
 * Keeps one current hub and fans each game-service request out to the providers that have joined
 * it. Providers enter through the static addProvider, which creates the hub if need be, and are
 * then called in turn through toEach. Initialisation is not passed on, so a provider has to be
 * initialised by other means.
 */
#include "shell/services/game_services_manager.hpp"

#include "runtime/core/single.hpp"

#include <algorithm>

namespace shell {
namespace {

// Holds a counted reference, so the current hub stays alive until another one takes its place.
struct Reference {
  rt::Ref<GameServicesManager> hub;
};

} // namespace

void GameServicesManager::setUp() {
  rt::single<Reference>().hub = rt::ref(this);
}

GameServicesManager& GameServicesManager::instance() {
  const auto& hub = rt::single<Reference>().hub;
  // The new object is not kept here: its setUp stores it in the same Reference, and `hub`, being a
  // reference to that field, then sees it.
  if (!hub)
    rt::make<GameServicesManager>();
  return *hub;
}

void GameServicesManager::addProvider(rt::Ref<IGameServicesAPI> gameService) {
  // Duplicates are not looked for; a provider that joins twice gets each call twice.
  instance()._activeServices.push_back(std::move(gameService));
}

void GameServicesManager::openOverlay() {
  toEach(&IGameServicesAPI::openOverlay);
}

void GameServicesManager::displayScoreboard(const std::string& scoreboardId) {
  toEach(&IGameServicesAPI::displayScoreboard, scoreboardId);
}

void GameServicesManager::hideScoreboard() {
  toEach(&IGameServicesAPI::hideScoreboard);
}

void GameServicesManager::submitScore(const std::string& scoreboardId, double score,
                                      const std::string& extra) {
  toEach(&IGameServicesAPI::submitScore, scoreboardId, score, extra);
}

void GameServicesManager::displayAchievements() {
  toEach(&IGameServicesAPI::displayAchievements);
}

void GameServicesManager::grantAchievement(const std::string& achievementId) {
  toEach(&IGameServicesAPI::grantAchievement, achievementId);
}

void GameServicesManager::receiveGameState(const std::string& gameState) {
  toEach(&IGameServicesAPI::receiveGameState, gameState);
}

bool GameServicesManager::hasAchievement(const std::string& achievementId) {
  // Counting does not stop at the first match as any_of would: if the second of three providers
  // says true, the third is still asked. With no providers the count is 0 and the answer false.
  return std::ranges::count_if(_activeServices, [&](const auto& service) {
           return service->hasAchievement(achievementId);
         }) > 0;
}

bool GameServicesManager::disableAds() {
  return std::ranges::count_if(_activeServices, [](const auto& service) { return service->disableAds(); }) >
         0;
}

} // namespace shell
