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
  // TODO(hidden-object): three Fish over the clips "f3", "f4" and "f2", in that order, ending with the menu.
  prepareFishBall();
  part<rt::Clip>("oczy_m").play();
}

void Menu::btnClick(rt::DisplayObject& button) {
  bus().post(CustomEvents::BUTTON_CLICKED, button);
}

GameModeScreen::GameModeScreen() : MessageTextScreen("game_mode") {
  gameapi::QVGameAPI::reportGameState(gameapi::QVGameAPI::GAMESTATE_LEVEL_SELECT);
}

void GameModeScreen::btnClick(rt::DisplayObject& button) {
  bus().post(CustomEvents::BUTTON_CLICKED, button);
  MessageTextScreen::btnClick(button);
}

} // namespace game
