#pragma once

#include "game/ui/message_text_screen.hpp"

namespace game {

/// Offers RESUME, MAP and MENU over a paused scene.
class PauseScreen final : public MessageTextScreen, public IMessageTextScreen {
public:
  using MessageTextScreen::MessageTextScreen;
  /// Runs once the popup is built; its layout leaves nothing to add.
  void setUpGraphics() {}

private:
  rt::Xml createXml() const override { return loadLayout("pause"); }
  void setUp() override;
};

/// Tells that the time ran out, and asks for the video that gives more if the host has one.
class TimeUpScreen final : public MessageTextScreen, public IMessageTextScreen {
public:
  using MessageTextScreen::MessageTextScreen;

private:
  rt::Xml createXml() const override { return loadLayout("time_up"); }
  void graphicsAdded() override;
  void offerRescue();
  void rescue();
};

/// Asks before a mission is left.
class AreYouSure final : public MessageTextScreen, public IMessageTextScreen {
public:
  using MessageTextScreen::MessageTextScreen;

private:
  rt::Xml createXml() const override { return loadLayout("are_you_sure"); }
};

/// Tells the player that the progress could not be saved, which the game tries again later.
class NotSavedScreen final : public MessageTextScreen, public IMessageTextScreen {
public:
  using MessageTextScreen::MessageTextScreen;

private:
  rt::Xml createXml() const override { return loadLayout("not_saved"); }
};

/// Tells the player that the saved game could not be read, and that the game keeps it as it is.
class NotLoadedScreen final : public MessageTextScreen, public IMessageTextScreen {
public:
  using MessageTextScreen::MessageTextScreen;

private:
  rt::Xml createXml() const override { return loadLayout("not_loaded"); }
};

/// Follows a won level of the match mode.
class MatchModeScreen final : public MessageTextScreen {
public:
  using MessageTextScreen::MessageTextScreen;

private:
  rt::Xml createXml() const override { return loadLayout("match_mode_win"); }
  /// Only the controller takes this popup away.
  void btnClick(rt::DisplayObject& /*button*/) override {}
};

/// Asks whether a mode starts anew or goes on.
class ContinueNewGameScreen final : public MessageTextScreen {
public:
  using MessageTextScreen::MessageTextScreen;

private:
  rt::Xml createXml() const override { return loadLayout("continue_new_game"); }
  void btnClick(rt::DisplayObject& button) override;
};

} // namespace game
