#pragma once

#include "gameapi/qv_game_event.hpp"
#include "gameapi/sub_apis.hpp"
#include "runtime/core/event_dispatcher.hpp"

namespace rt {
class Stage;
struct Module;
} // namespace rt

namespace gameapi {

/// The game's end of the host protocol: commands and direct calls go to the shell, and the shell's messages
/// are raised on the one instance as `QVGameEvent`s.
///
/// A game calls `create` once it is on the stage, listens for CONTAINER_READY and calls `gameReady`. The
/// operations throw while there is no instance, and commands also throw before CONTAINER_READY.
class QVGameAPI final : public rt::EventDispatcher {
public:
  static constexpr std::string_view QUALIFIED_NAME = "com.quenvale.qvgameapi.QVGameAPI";
  static constexpr std::string_view VERSION = "0.3";

  static constexpr std::string_view STAT_TYPE_MIN = "min";
  static constexpr std::string_view STAT_TYPE_MAX = "max";
  static constexpr std::string_view STAT_TYPE_REPLACE = "replace";

  static constexpr std::string_view GAMESTATE_MAIN_MENU = "main_menu";
  static constexpr std::string_view GAMESTATE_LEVEL_SELECT = "level_select";
  static constexpr std::string_view GAMESTATE_PLAYING = "playing";
  static constexpr std::string_view GAMESTATE_LEVEL_END = "level_end";
  static constexpr std::string_view GAMESTATE_GAME_END = "game_end";

  static constexpr std::string_view REWARD_VIDEO_STANDARD = "standard";
  static constexpr std::string_view REWARD_VIDEO_ACHIEVEMENT = "achievement";
  static constexpr std::string_view REWARD_VIDEO_HELP = "help";

  static constexpr CoinsAPI coins{};
  static constexpr InsightsAPI insights{};

  /// Exports the class from a module, so that a shell can find it and its members by name.
  static void define(rt::Module& module);

  static QVGameAPI& create(rt::Stage* stage, std::string_view gameId);
  static QVGameAPI& getInstance();
  /// CONTAINER_READY is raised once both the game and the shell have declared themselves ready.
  static void gameReady();
  bool isContainerReady() const;

  /// The same as `owner.listen(getInstance(), ...)`. A listener ends with its owner or with the instance.
  template <class Handler>
  static rt::Task addEventListener(rt::Borrowed<rt::Object> owner, std::string_view type, Handler handler) {
    return owner->listen(getInstance(), type, std::move(handler));
  }

  void removeEventListener(rt::Borrowed<rt::Object> owner, std::string_view type) {
    owner->unlisten(*this, type);
  }

  /// The store platform's name.
  static const std::optional<std::string>& platform();
  static const std::string& playerName();
  /// When set, the back key arrives as USER_PRESSED_BACK_BUTTON instead of leaving the game.
  static bool gameHandlesBackButton();
  static void setGameHandlesBackButton(bool handles);
  /// These two are empty until `create`.
  static const std::optional<GamedataAPI>& gamedata();
  static const std::optional<ConfigAPI>& config();

  // Commands.
  static void log(std::string_view message);
  static void setFrameRate(double frameRate);
  static void changeProfile();
  static void showLeaderboard(std::string_view name);
  static void openAppPurchasePage(std::string_view packageName);
  static void showAd(double xPos, double yPos);
  static void customCommand(std::string_view command);
  static void showNextAd();
  static void removeAd();
  static void requestPause();
  static void requestResume();
  static void setStageQuality(std::string_view stageQuality);
  /// The shell unloads the game before this returns.
  static void requestQuit();
  static void showMoreGames();
  /// The spelling that games use on the instance.
  void openAppPurchagePage(std::string_view packageName) const { openAppPurchasePage(packageName); }
  void submitStat(std::string_view name, int value, bool displayLeaderboard = true,
                  std::string_view type = STAT_TYPE_MAX) const;

  // Direct calls. One that the shell lacks, or that fails there, answers false or nothing.
  static bool isPackageInstalled(std::string_view packageId);
  static bool usingGameServices();
  static std::optional<std::string> getGameServicesName();
  static void displayScoreboard(std::string_view scoreboardId);
  static void hideScoreboard();
  static void submitScore(std::string_view scoreboardId, double score, std::string_view extra);
  static void grantAchievement(std::string_view achievementId);
  static void showAchievements();
  static bool hasAchievement(std::string_view achievementId);
  static void initChartBoost(std::string_view appId, std::string_view appSignature);
  static void chartBoostShowInterstitial(std::string_view location = "");
  static void chartBoostShowMoreApps();
  static void show3rdPartyAd(std::string_view location = "", std::string_view extraData = "");
  static std::optional<std::string> getFilePath(std::string_view filename);
  static std::optional<std::string> getConfigVariable(std::string_view varName);
  /// The text "replace" asks for the shell's own wording.
  static bool isRewardedVideoAvailable(std::string_view videoType = REWARD_VIDEO_STANDARD,
                                       std::string_view videoTitle = "replace",
                                       std::string_view bonusOffer = "replace",
                                       std::string_view bonusConfirmation = "replace");
  /// Shows a video of the type last asked about; REWARD_VIDEO_COMPLETE or REWARD_VIDEO_FAIL follows.
  static void requestRewardedVideo();
  static void initPocketChange(std::string_view id);
  static void showRewardScreen();
  static void showShopScreen();
  static void showMorePocketChangeGames();
  static void scheduleLocalNotification(double seconds, std::string_view title, std::string_view message);
  static void reportGameState(std::string_view currentGameState);
  static void showRewardsOverlay(std::string_view location, std::string_view extraData);
  static void hideRewardsOverlay();

private:
  friend struct rt::Factory;
  explicit QVGameAPI(std::string_view gameId) : _gameId(gameId) {}

  static void containerReady(const rt::Function& callback);
  static void onContainerMessage(const std::string& type, const rt::List& params);
  static void dispose();
  static void completeHandshake();

  static void send(std::string_view command, rt::List arguments = {});
  static rt::Value call(std::string_view method, const rt::List& arguments = {});

  std::string _gameId;
};

} // namespace gameapi
