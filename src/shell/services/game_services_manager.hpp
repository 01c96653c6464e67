#pragma once

#include "shell/services/game_services_api.hpp"

#include <vector>

namespace shell {

/// The hub of the game services: passes every call to each provider, in the order of their joining.
class GameServicesManager final : public IGameServicesAPI {
public:
  /// The hub that providers join: the one built last, or a new one when there is none.
  static GameServicesManager& instance();
  static void addProvider(rt::Ref<IGameServicesAPI> gameService);

  const std::vector<rt::Ref<IGameServicesAPI>>& activeServices() const { return _activeServices; }

  std::string getName() const override { return "Game Service Manager"; }
  void openOverlay() override;
  void displayScoreboard(const std::string& scoreboardId) override;
  void hideScoreboard() override;
  void submitScore(const std::string& scoreboardId, double score, const std::string& extra) override;
  void displayAchievements() override;
  void grantAchievement(const std::string& achievementId) override;
  void receiveGameState(const std::string& gameState) override;

  /// These ask every provider, even after one has answered true.
  bool hasAchievement(const std::string& achievementId) override;
  bool disableAds() override;

private:
  void setUp() override;

  template <class... Parameters, class... Arguments>
  void toEach(void (IGameServicesAPI::*call)(Parameters...), const Arguments&... arguments) const {
    for (const auto& service : _activeServices)
      ((*service).*call)(arguments...);
  }

  std::vector<rt::Ref<IGameServicesAPI>> _activeServices;
};

} // namespace shell
