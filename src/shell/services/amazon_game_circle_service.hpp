#pragma once

#include "shell/services/game_services_api.hpp"
#include "shell/services/sdk.hpp"

#include <string>

namespace shell {

/// Amazon GameCircle's leaderboards and achievements, with the features that the setting `agc` names.
class AmazonGameCircleService final : public IGameServicesAPI {
public:
  void initialize() override;
  std::string getName() const override { return "amazongamecircle"; }
  /// Opens the overview of all leaderboards, whichever is asked for.
  void displayScoreboard(const std::string& scoreboardId) override;
  void submitScore(const std::string& scoreboardId, double score, const std::string& extra) override;
  void displayAchievements() override { _gameCircle.call("showAchievements"); }
  void grantAchievement(const std::string& achievementId) override;

  const bool hasLeaderboards = isWanted("leaderboards");
  const bool hasAchievements = isWanted("achievements");
  const bool hasWhispersync = isWanted("whispersync");

private:
  static bool isWanted(std::string_view feature);

  void setUp() override;

  Sdk _gameCircle{"platform.gameCircle"};
};

} // namespace shell
