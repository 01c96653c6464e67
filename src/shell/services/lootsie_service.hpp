#pragma once

#include "shell/services/game_services_api.hpp"
#include "shell/services/sdk.hpp"

#include <string>

namespace shell {

class StoreButton;

/// The facade of the distributor's Lootsie extension; nothing is read back from it.
class LootsieExtension final {
public:
  static constexpr std::string_view EXTENSION_ID = "com.zbq.LootsieExtension";

  bool isPresent() const { return _context.isPresent(); }

  void init(const rt::Value& key) const { _context.call("initFunctionKey", {key}); }
  void awardAchievement(const std::string& achievementId, const std::string& positionId = "") const {
    _context.call("showAchievementFunctionKey", {achievementId, positionId});
  }
  void showWebView() const { _context.call("showWebViewFunctionKey"); }

private:
  Sdk _context{EXTENSION_ID};
};

/// Lootsie rewards (setting `lts`): awards for achievements, level ends and time played, and a store button
/// on the main menu. Without its extension it does not join the hub.
class LootsieService final : public IGameServicesAPI {
public:
  /// In milliseconds, unless the sub-setting "timer" gives another.
  static constexpr int TIMER_DELAY = 120'000;

  /// The places on the screen that the sub-setting "location" may name.
  static constexpr std::string_view DEFAULT_POSITION = "default";
  static constexpr std::string_view TOP_LEFT_POSITION = "topLeft";
  static constexpr std::string_view TOP_RIGHT_POSITION = "topRight";
  static constexpr std::string_view BOTTOM_LEFT_POSITION = "bottomLeft";
  static constexpr std::string_view BOTTOM_RIGHT_POSITION = "bottomRight";
  static constexpr std::string_view CENTER_LEFT_POSITION = "centerLeft";
  static constexpr std::string_view CENTER_RIGHT_POSITION = "centerRight";

  void initialize() override;
  std::string getName() const override { return "lootsie"; }
  void displayAchievements() override { _extension.showWebView(); }
  void grantAchievement(const std::string& achievementId) override;
  void receiveGameState(const std::string& gameState) override;

  /// Starts or stops the awards for time played.
  void toggleTimer(bool running);

  /// Awards do not carry it: the extension chooses where they show.
  const std::string& lootsieDisplayLocation() const { return _lootsieDisplayLocation; }

private:
  void setUp() override;

  LootsieExtension _extension;
  std::string _lootsieDisplayLocation{DEFAULT_POSITION};
  double _awardSeconds = 0;
  rt::Task _awardTimer;
  rt::Ref<StoreButton> _storeSprite;
};

} // namespace shell
