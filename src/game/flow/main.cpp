/*
 * Registers the root, waits until it is on the stage, then opens the connection that the edition
 * calls for. The portal's connection ends in onApiReady, which starts the managers and the first
 * controller.
 */
#include "game/flow/main.hpp"

#include "game/flow/controller_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/portal/pellmark_api.hpp"
#include "game/flow/wistrel_api_manager.hpp"
#include "game/promotion/ad_korvo.hpp"

namespace game {

Main::Main(Edition edition) {
  rt::single<rt::Weak<Main>>() = this;
  listenOnce(this, rt::Event::ADDED_TO_STAGE, [edition] {
    if (edition == Edition::Portal)
      PellmarkAPI::initialize();
    else
      WistrelAPIManager::instance().init();
  });
}

Main& Main::instance() {
  return *rt::single<rt::Weak<Main>>();
}

void Main::onApiReady() {
  AdKorvo::start();
  GameManager::instance().init();
  saveStartGame();
}

void Main::saveStartGame() {
  // A repeated call destroys the running controller before its successor is built.
  if (_controllerManager)
    _controllerManager->destroy();
  _controllerManager = rt::make<ControllerManager>();
}

} // namespace game
