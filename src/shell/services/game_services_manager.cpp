#include "shell/services/game_services_manager.hpp"

#include "runtime/core/single.hpp"

#include <algorithm>

namespace shell {
namespace {

struct Reference {
  rt::Ref<GameServicesManager> hub;
};

} // namespace

void GameServicesManager::setUp() {
  rt::single<Reference>().hub = rt::ref(this);
}

GameServicesManager& GameServicesManager::instance() {
  const auto& hub = rt::single<Reference>().hub;
  if (!hub)
    rt::make<GameServicesManager>();
  return *hub;
}

void GameServicesManager::addProvider(rt::Ref<IGameServicesAPI> gameService) {
  instance()._activeServices.push_back(std::move(gameService));
}

void GameServicesManager::openOverlay() {
  for (const auto& service : _activeServices)
    service->openOverlay();
}

void GameServicesManager::displayScoreboard(const std::string& scoreboardId) {
  for (const auto& service : _activeServices)
    service->displayScoreboard(scoreboardId);
}

void GameServicesManager::hideScoreboard() {
  for (const auto& service : _activeServices)
    service->hideScoreboard();
}

void GameServicesManager::submitScore(const std::string& scoreboardId, double score,
                                      const std::string& extra) {
  for (const auto& service : _activeServices)
    service->submitScore(scoreboardId, score, extra);
}

void GameServicesManager::displayAchievements() {
  for (const auto& service : _activeServices)
    service->displayAchievements();
}

void GameServicesManager::grantAchievement(const std::string& achievementId) {
  for (const auto& service : _activeServices)
    service->grantAchievement(achievementId);
}

void GameServicesManager::receiveGameState(const std::string& gameState) {
  for (const auto& service : _activeServices)
    service->receiveGameState(gameState);
}

bool GameServicesManager::hasAchievement(const std::string& achievementId) {
  return std::ranges::count_if(_activeServices, [&](const auto& service) {
           return service->hasAchievement(achievementId);
         }) > 0;
}

bool GameServicesManager::disableAds() {
  return std::ranges::count_if(_activeServices, [](const auto& service) { return service->disableAds(); }) >
         0;
}

} // namespace shell
