/*
 * Builds the start-up clip, the main menu and the mode choice; taps in the latter two go out on
 * the shared event bus.
 */
#include "game/screens/front_end.hpp"

#include "game/flow/event_manager.hpp"
#include "gameapi/qv_game_api.hpp"
#include "runtime/display/clip.hpp"

namespace game {

void Splash::setUp() {
  createScene(loadLayout("splash"));
  part<rt::Clip>("splash").play();
}

void Menu::setUp() {
  createScene(loadLayout("menu"));
  prepareWaves();
  for (const char* clipName : {"f3", "f4", "f2"})
    _fish.add(*this, clipName);
  prepareFishBall();
  part<rt::Clip>("oczy_m").play();
}

void Menu::destroy() {
  // The shoal was given clips of this scene, so it goes before the base takes the scene apart.
  _fish.destroy();
  BaseScene::destroy();
}

void Menu::btnClick(rt::DisplayObject& button) {
  bus().post(CustomEvents::BUTTON_CLICKED, button);
}

GameModeScreen::GameModeScreen(bool timer, bool clickThis) : MessageTextScreen(timer, clickThis) {
  // Reported on construction, not when the screen is set up.
  gameapi::QVGameAPI::reportGameState(gameapi::QVGameAPI::GAMESTATE_LEVEL_SELECT);
}

void GameModeScreen::btnClick(rt::DisplayObject& button) {
  bus().post(CustomEvents::BUTTON_CLICKED, button);
  MessageTextScreen::btnClick(button);
}

} // namespace game
