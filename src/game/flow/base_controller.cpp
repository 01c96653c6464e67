/*
 * Answers the taps and scene events that mean the same under different controllers, and holds the
 * scene on show. Bus events arrive at the handlers bound in the constructor. A tap first runs the
 * shared branch for its name, then goes on to the derived class's `btnClick`. The scene number is
 * kept both here and in `globals()`, from which the next controller takes it up.
 */
#include "game/flow/base_controller.hpp"

#include "game/flow/controller_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/sounds.hpp"
#include "game/flow/time_manager.hpp"
#include "game/flow/wistrel_api_manager.hpp"
#include "game/promotion/advertisement_screen.hpp"
#include "game/screens/popups.hpp"
#include "game/ui/switch_button.hpp"
#include "gameapi/qv_game_api.hpp"

#include <algorithm>

namespace game {
namespace {

using gameapi::QVGameAPI;

bool isPauseShown() {
  return std::ranges::any_of(Main::instance().children(),
                             [](const auto& child) { return dynamic_cast<PauseScreen*>(child.get()); });
}

// The event goes out before the check. With a running clock `GameManager` opens the popup during
// the post, and the check prevents a second one; with a stopped clock it returns early and the
// popup is added here.
void pauseGame() {
  bus().post(CustomEvents::GAME_PAUSING);
  // The game manager opens the popup only when it has a running clock to pause.
  if (!isPauseShown())
    Main::instance().add<PauseScreen>();
}

} // namespace

BaseController::BaseController() : _currentSceneNum(globals().CURRENT_SCENE_NUM) {
  rt::single<rt::Weak<BaseController>>() = this;
  listen(bus(), CustomEvents::BUTTON_CLICKED, &BaseController::onButtonClicked);
  listen(bus(), CustomEvents::SCENE_FINISHED, &BaseController::onSceneFinished);
  listen(bus(), CustomEvents::TIME_END, &BaseController::onTimeEnd);
}

BaseController& BaseController::instance() {
  return *rt::single<rt::Weak<BaseController>>();
}

void BaseController::destroy() {
  // A second call must not get through: the root may by then hold the next controller's screens,
  // which `removeChildren` would take away.
  if (isDestroyed())
    return;
  IController::destroy();
  closeScene();
  Main::instance().removeChildren();
}

void BaseController::setCurrentSceneNum(int sceneNum) {
  globals().CURRENT_SCENE_NUM = _currentSceneNum = sceneNum;
}

void BaseController::endGame() {
  destroy();
  Main::instance().saveStartGame();
}

void BaseController::startHoScene() {
  QVGameAPI::reportGameState(QVGameAPI::GAMESTATE_PLAYING);
}

void BaseController::onSceneFinished() {
  globals().CURRENT_ZOOM_SCALE = 1;
  TimeManager::getInstance().stopTime();
  QVGameAPI::reportGameState(QVGameAPI::GAMESTATE_LEVEL_END);
  closeScene();
}

void BaseController::closeScene() {
  // The member is cleared before `destroy` runs, so a nested call finds nothing to destroy and
  // `currentScene()` answers null meanwhile.
  if (const auto scene = std::exchange(_currentScene, nullptr))
    scene->destroy();
}

// Does not destroy an earlier scene, so call `closeScene` first.
void BaseController::showScene(rt::Ref<IScene> scene) {
  _currentScene = scene;
  Main::instance().addChild(std::move(scene));
}

void BaseController::closeScenePopups() {
  const bool wasPaused = isPauseShown();
  // Walks a copy, since destroying a popup can change the list of children.
  for (const auto& child : std::vector(Main::instance().children()))
    if (dynamic_cast<IMessageTextScreen*>(child.get()))
      child->destroy();
  // RESUME is gone, so the music comes back now, or else when the host resumes the game.
  if (wasPaused && !WistrelAPIManager::instance().isHostPaused())
    bus().post(CustomEvents::GAME_RESUMED);
}

void BaseController::onButtonClicked(const CustomEvents& event) {
  const std::string name = event.buttonName();
  if (name == "onMenu") {
    leaveForMenu();
  } else if (name == "onPause") {
    pauseGame();
  } else if (name == SwitchButton::ON || name == SwitchButton::OFF) {
    globals().IS_SFX = name == SwitchButton::ON;
    Sounds::switchMusic(name == SwitchButton::ON);
  } else if (name == "more_btn") {
    Main::instance().add<AdvertisementScreen>(/*returnToMenu=*/false, /*timer=*/false, /*clickThis=*/false);
  } else if (name == "onResume") {
    startHoScene();
  } else if (name == "btn_skip") {
    ControllerManager::changeTo(ControllerManager::MENU);
  }
  // `onMenu` and `btn_skip` have by now replaced this controller, so the tap must not reach its
  // `btnClick`.
  if (!isDestroyed())
    btnClick(event);
}

void BaseController::onTimeEnd() {
  showPopup<TimeUpScreen>();
}

void BaseController::leaveForMenu() {
  TimeManager::getInstance().stopTime();
  closeScene();
  if (_popUpScreen)
    _popUpScreen->destroy();
  // Destroys this controller, so what follows may use only objects that outlive it, such as the
  // game manager.
  ControllerManager::changeTo(ControllerManager::MENU);
  GameManager::instance().save();
}

} // namespace game
