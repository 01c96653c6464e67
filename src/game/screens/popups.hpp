#pragma once

#include "game/ui/message_text_screen.hpp"

namespace game {

/// Offers RESUME, MAP and MENU over a paused scene.
class PauseScreen final : public MessageTextScreen, public IMessageTextScreen {
public:
  PauseScreen() : MessageTextScreen("pause") {}
};

/// Tells that the time ran out, and asks for the video that gives more if the host has one.
class TimeUpScreen final : public MessageTextScreen, public IMessageTextScreen {
public:
  TimeUpScreen();

private:
  void offerRescue();
  void rescue();
};

/// Asks before a mission is left.
class AreYouSure final : public MessageTextScreen, public IMessageTextScreen {
public:
  AreYouSure() : MessageTextScreen("are_you_sure") {}
};

/// Follows a won level of the match mode.
class MatchModeScreen final : public MessageTextScreen {
public:
  MatchModeScreen() : MessageTextScreen("match_mode_win") {}
};

/// Asks whether a mode starts anew or goes on.
class ContinueNewGameScreen final : public MessageTextScreen {
public:
  ContinueNewGameScreen() : MessageTextScreen("continue_new_game") {}
};

} // namespace game
