#pragma once

#include <string_view>

/// The host protocol's words as the shell knows them. Games have a copy of their own, since the two
/// programs share no types.
namespace shell::protocol {

inline constexpr std::string_view API_CLASS = "com.quenvale.qvgameapi.QVGameAPI";
/// Defined by a module that draws through a GPU display framework; its `root` has a field `touchable`.
inline constexpr std::string_view GPU_FRAMEWORK_CLASS = "gpu.core.Framework";

// Commands, from the game.
inline constexpr std::string_view GAME_READY = "qvGameReady";
inline constexpr std::string_view LOG = "qvLog";
inline constexpr std::string_view CUSTOM_COMMAND = "customCommand";
inline constexpr std::string_view CHANGE_PROFILE = "qvChangeProfile";
inline constexpr std::string_view SHOW_LEADERBOARD = "qvShowLeaderBoard";
inline constexpr std::string_view OPEN_APP_PURCHASE_PAGE = "openAppPurchasePage";
inline constexpr std::string_view SHOW_AD = "qvShowAd";
inline constexpr std::string_view SHOW_AD_OVERLAY = "qvShowAdOverlay";
inline constexpr std::string_view REMOVE_AD = "qvRemoveAd";
inline constexpr std::string_view SHOW_NEXT_AD = "qvShowNextAd";
inline constexpr std::string_view RECEIVE_STAT = "qvReceiveStat";
inline constexpr std::string_view REQUEST_PAUSE_GAME = "qvRequestPauseGame";
inline constexpr std::string_view REQUEST_RESUME_GAME = "qvRequestResumeGame";
inline constexpr std::string_view REQUEST_SHOW_MORE_GAMES = "qvRequestShowMoreGames";
inline constexpr std::string_view REQUEST_QUIT_GAME = "qvRequestQuitGame";

// Commands that the shell accepts and does not act on.
inline constexpr std::string_view SET_FRAME_RATE = "qvSetFrameRate";
inline constexpr std::string_view SET_STAGE_QUALITY = "qvSetStageQuality";
inline constexpr std::string_view UNLOCK_ACHIEVEMENT = "qvUnlockAchievement";
inline constexpr std::string_view GET_INSTALLED_APPS = "qvGetInstalledApps";

// Messages, to the game.
inline constexpr std::string_view SET_PLATFORM = "qvSetPlatform";
inline constexpr std::string_view GAME_PAUSING = "qvwGamePausing";
inline constexpr std::string_view GAME_RESUMED = "qvwGameResumed";
inline constexpr std::string_view GAME_QUITTING = "qvwGameQuitting";
inline constexpr std::string_view MORE_GAMES_SHOWING = "qvwMoreGamesShowing";
inline constexpr std::string_view MORE_GAMES_DISMISSED = "qvwMoreGamesDismissed";
inline constexpr std::string_view USER_PRESSED_BACK_BUTTON = "qvUserPressedBackButton";
inline constexpr std::string_view PROFILE_CHANGED = "qvProfileChanged";
inline constexpr std::string_view REWARD_VIDEO_COMPLETE = "rewardVideoComplete";
inline constexpr std::string_view REWARD_VIDEO_FAIL = "rewardVideoFail";
inline constexpr std::string_view REWARD_VIDEO_DISMISSED = "rewardVideoDismissed";
inline constexpr std::string_view INTERSTITIAL_DISMISSED = "interstitialDismissed";
inline constexpr std::string_view INTERSTITIAL_FAILED = "interstitialFailed";
inline constexpr std::string_view SCORE_SUBMIT_SUCCESS = "qvScoreSubmitSuccess";
inline constexpr std::string_view SCORE_SUBMIT_FAILED = "qvScoreSubmitFailed";

// The game states that the shell acts on, and its own.
inline constexpr std::string_view MAIN_MENU = "main_menu";
inline constexpr std::string_view LEVEL_END = "level_end";
inline constexpr std::string_view GAME_END = "game_end";
inline constexpr std::string_view MORE_GAMES = "more_games";

} // namespace shell::protocol
