#pragma once

#include "game/hidden_object/ambience/fish.hpp"
#include "game/ui/message_text_screen.hpp"

namespace game {

/// The clip that covers the main menu at start-up.
class Splash final : public BaseScene {
private:
  void setUp() override;
};

/// The main menu, over a swaying sea floor with fish and bubbles.
class Menu final : public BaseScene {
public:
  void destroy() override;

private:
  void setUp() override;
  void btnClick(rt::DisplayObject& button) override;

  Shoal _fish;
};

/// Names the project and what it is made with.
class CreditsScene final : public MessageTextScreen, public IMessageTextScreen {
public:
  using MessageTextScreen::MessageTextScreen;

private:
  rt::Xml createXml() const override { return loadLayout("credits"); }
};

/// Offers the normal and the casual mode. It stays until the controller changes.
class GameModeScreen final : public MessageTextScreen {
public:
  explicit GameModeScreen(bool timer = false, bool clickThis = false);

private:
  rt::Xml createXml() const override { return loadLayout("game_mode"); }
  void btnClick(rt::DisplayObject& button) override;
};

} // namespace game
