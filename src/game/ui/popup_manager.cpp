/*
 * Receives `BUTTON_CLICKED` from the bus and uses the button's name and parent to decide whether
 * to resume the game and whether to destroy the popup. It also keeps a list of windows to destroy
 * together.
 */
#include "game/ui/popup_manager.hpp"

#include "game/flow/time_manager.hpp"
#include "game/screens/popups.hpp"

namespace game {

PopupManager::PopupManager() {
  listen(bus(), CustomEvents::BUTTON_CLICKED, &PopupManager::onButtonClicked);
}

void PopupManager::destroy() {
  Object::destroy();
  removeAllWindows();
}

// Taken by value, so the window outlives its removal from the list.
void PopupManager::removeWindow(rt::Ref<MessageTextScreen> window) {
  std::erase(_windowVec, window);
  window->destroy();
}

void PopupManager::removeAllWindows() {
  // The list is emptied first, so a `destroy` that comes back here cannot disturb the loop.
  for (const auto& window : std::exchange(_windowVec, {}))
    window->destroy();
}

void PopupManager::onButtonClicked(const CustomEvents& event) {
  const std::string name = event.buttonName();
  const auto* button = event.object<Button>();
  // Only the direct parent counts; a button nested deeper does not close its popup.
  rt::Sprite* popup = button ? button->parent() : nullptr;

  if (name == "windowOnResume") {
    TimeManager::getInstance().resumeIfPaused();
    bus().post(CustomEvents::GAME_RESUMED);
  } else if ((name == "onMenu" || name == "onLevelMenu") && dynamic_cast<PauseScreen*>(popup)) {
    bus().post(CustomEvents::GAME_RESUMED);
  }

  // A null `popup` fails the cast, so `button` is not null after it.
  if (dynamic_cast<IMessageTextScreen*>(popup) && button->windowToDestroy)
    popup->destroy();
}

} // namespace game
