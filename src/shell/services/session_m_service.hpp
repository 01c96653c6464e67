#pragma once

#include "shell/services/game_services_api.hpp"
#include "shell/services/sdk.hpp"

#include <string>

namespace shell {

class StoreButton;

/// SessionM rewards (setting `sem`), which take the place of interstitials for as long as the player keeps
/// claiming them. On a platform that it does not support it does not join the hub.
class SessionMService final : public IGameServicesAPI {
public:
  std::string getName() const override { return "sessionM"; }
  void grantAchievement(const std::string& achievementId) override;
  void receiveGameState(const std::string& gameState) override;
  bool disableAds() override;

  void logAction();

private:
  void setUp() override;

  void buildStoreButton();
  void listenToReports();
  bool isSupported() const { return _storeSprite != nullptr; }
  bool playerClaimsRewards() const;
  bool hasUnclaimedAchievement() const;
  void present(const char* activity) const { _sessionM.call("presentActivity", {activity}); }

  Sdk _sessionM{"platform.sessionM"};
  /// Rewards dismissed since the last claim or visit to the store.
  int _rewardsClosed = 0;
  rt::Ref<StoreButton> _storeSprite;
};

} // namespace shell
