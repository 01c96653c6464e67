/*
 * Turns a controller's name into a controller and puts it in the place of the current one.
 * `changeTo` only posts the name on the bus; the listener added in `setUp` looks it up, destroys
 * the old controller and builds the new one.
 */
#include "game/flow/controller_manager.hpp"

#include "game/flow/event_manager.hpp"
#include "game/flow/gui_controller.hpp"
#include "game/flow/match_mode_controller.hpp"
#include "game/flow/story_mode_controller.hpp"

#include <fmt/format.h>

namespace game {
namespace {

using Maker = rt::Ref<IController> (*)();

template <class Controller>
rt::Ref<IController> makeController() {
  // The constructor's default arguments apply, so a menu reached by name comes without the splash
  // that `setUp` asks for.
  return rt::make<Controller>();
}

Maker makerOf(std::string_view className) {
  if (className == ControllerManager::MENU)
    return makeController<GuiController>;
  if (className == ControllerManager::STORY)
    return makeController<StoryModeController>;
  if (className == ControllerManager::MATCH_MODE)
    return makeController<MatchModeController>;
  throw rt::Error(fmt::format("There is no controller named \"{}\".", className));
}

} // namespace

ControllerManager& ControllerManager::instance() {
  return *rt::single<rt::Weak<ControllerManager>>();
}

void ControllerManager::changeTo(std::string_view className) {
  // Copied into a `std::string` because the listener reads the payload as exactly that type and
  // would throw on a view.
  bus().post(CustomEvents::CHANGE_CONTROLLER, std::string(className));
}

void ControllerManager::setUp() {
  rt::single<rt::Weak<ControllerManager>>() = this;
  _currentController = rt::make<GuiController>(/*showInputEmail=*/false, /*showSplash=*/true);
  listen(bus(), CustomEvents::CHANGE_CONTROLLER, &ControllerManager::onChangeController);
}

void ControllerManager::onChangeController(const CustomEvents& event) {
  // Looked up first, so that a wrong name leaves the game with the controller it has.
  const Maker make = makerOf(event.data<std::string>());
  // The old controller goes before the new one is built, because its `destroy` empties the root
  // and would take the new scene along.
  if (const auto old = std::exchange(_currentController, nullptr))
    old->destroy();
  _currentController = make();
}

} // namespace game
