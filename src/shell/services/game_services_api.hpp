#pragma once

#include "runtime/core/object.hpp"

#include <string>

namespace shell {

/// Leaderboards, achievements and rewards. A provider overrides what its outside service offers; the rest
/// does nothing and answers false.
class IGameServicesAPI : public rt::Object {
public:
  virtual void initialize() {}
  virtual std::string getName() const = 0;
  virtual void openOverlay() {}
  virtual void displayScoreboard(const std::string& /*scoreboardId*/) {}
  virtual void hideScoreboard() {}
  virtual void submitScore(const std::string& /*scoreboardId*/, double /*score*/,
                           const std::string& /*extra*/) {}
  virtual void displayAchievements() {}
  virtual void grantAchievement(const std::string& /*achievementId*/) {}
  virtual bool hasAchievement(const std::string& /*achievementId*/) { return false; }
  virtual void receiveGameState(const std::string& /*gameState*/) {}
  /// True asks that an interstitial which is not forced be skipped.
  virtual bool disableAds() { return false; }
};

} // namespace shell
