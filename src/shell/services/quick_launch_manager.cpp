/*
 * Ties the lock-screen extension to the main menu. The constructor decides once whether the
 * feature runs: both the setting and the extension must be there, and only then is the button
 * made. Later game states go by that button: without it they are ignored.
 */
#include "shell/services/quick_launch_manager.hpp"

#include "runtime/display/input_events.hpp"
#include "runtime/display/stage.hpp"
#include "shell/host/protocol.hpp"
#include "shell/overlays/action_manager.hpp"
#include "shell/overlays/overlay_manager.hpp"
#include "shell/services/picture_button.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"

#include <fmt/format.h>

namespace shell {

QuickLaunchManager::QuickLaunchManager() {
  if (!ALSettings::is("qui", "true"))
    return;
  if (!_ext.isPresent()) {
    textDebug("QuickLaunch: the lock-screen extension is missing");
    return;
  }
  _ext.call("initialize");
  // Shared by the button and the registered action, so both open the same settings.
  const auto showSettings = [this] { _ext.call("showSettings"); };
  _storeSprite = rt::make<PictureButton>("lockscreen.png");
  _storeSprite->setX(rt::mainStage().stageWidth() - _storeSprite->width());
  listen(_storeSprite, rt::PointerEvent::CLICK, showSettings);
  ActionManager::instance().registerAction("showQuickLaunchSettings", {this, showSettings}, 0);
}

void QuickLaunchManager::checkOverlaysWithGameLocation(std::string_view gameState) {
  if (!_storeSprite)
    return;
  textDebug(fmt::format("QuickLaunch: received game state: {}", gameState));
  _storeSprite->followGameState(gameState);
  if (gameState != protocol::MAIN_MENU)
    return;
  // Runs at each report of the main menu, since nothing here remembers an earlier prompt.
  _ext.call("showOptIn");
  OverlayManager::instance().checkOverlaysWithGameLocation("showQuickLaunchSettingsOverlay");
}

} // namespace shell
