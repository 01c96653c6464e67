/*
 * An event that a game listens for by one of the type strings held as constants here. The base
 * class carries type and bubbling, while this class adds the cancelable flag, fixed at
 * construction, and a platform text that stays empty until someone assigns it.
 */
#pragma once

#include "runtime/core/event.hpp"

namespace gameapi {

/// News from the shell, raised on the `QVGameAPI` instance.
class QVGameEvent final : public rt::Event {
public:
  // The strings follow no single prefix: some begin with qvw, some with qv and the last two with
  // neither. Listeners should therefore use the constants and not build a name.
  static constexpr std::string_view CONTAINER_READY = "qvwContainerReady";
  static constexpr std::string_view GAME_PAUSING = "qvwGamePausing";
  static constexpr std::string_view GAME_RESUMED = "qvwGameResumed";
  static constexpr std::string_view GAME_QUITTING = "qvwGameQuitting";
  static constexpr std::string_view MORE_GAMES_SHOWING = "qvwMoreGamesShowing";
  static constexpr std::string_view MORE_GAMES_DISMISSED = "qvwMoreGamesDismissed";
  static constexpr std::string_view SETTING_PLATFORM = "qvwSetPlatform";
  static constexpr std::string_view USER_PRESSED_BACK_BUTTON = "qvUserPressedBackButton";
  static constexpr std::string_view PROFILE_CHANGED = "qvProfileChanged";
  static constexpr std::string_view SCORE_SUBMIT_SUCCESS = "qvScoreSubmitSuccess";
  static constexpr std::string_view SCORE_SUBMIT_FAILED = "qvScoreSubmitFailed";
  static constexpr std::string_view REWARD_VIDEO_COMPLETE = "rewardVideoComplete";
  static constexpr std::string_view REWARD_VIDEO_FAIL = "rewardVideoFail";

  explicit QVGameEvent(std::string_view type, bool bubbles = false, bool cancelable = false)
      : Event(type, bubbles), _cancelable(cancelable) {}

  bool cancelable() const { return _cancelable; }
  QVGameEvent clone() const { return QVGameEvent(type(), bubbles(), _cancelable); }
  std::string toString() const;

  std::string platform;

private:
  bool _cancelable;
};

} // namespace gameapi
