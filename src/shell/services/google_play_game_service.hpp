#pragma once

#include "shell/services/game_services_api.hpp"
#include "shell/services/sdk.hpp"

#include <string>

namespace shell {

/// Google Play games' leaderboards and achievements. The setting `goo` maps the shell's names to its ids.
class GooglePlayGameService final : public IGameServicesAPI {
public:
  /// Only the first call acts.
  void initialize() override;
  std::string getName() const override { return "GooglePlayGameServices"; }
  void displayScoreboard(const std::string& scoreboardId) override;
  void submitScore(const std::string& scoreboardId, double score, const std::string& extra) override;
  void displayAchievements() override;
  void grantAchievement(const std::string& achievementId) override;

private:
  void setUp() override;

  /// False without the extension, where there is nothing to sign in to.
  bool isSignedOut() const;
  /// Logs a request that must be dropped.
  bool supports(std::string_view request) const;

  Sdk _games{"platform.googlePlayGames"};
  bool _initialized = false;
  /// The extension is there, and the last sign-in did not fail.
  bool _supported = false;
};

} // namespace shell
