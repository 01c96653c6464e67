/*
 * Shows the two sound switches and redraws both from the global flags after a toggle is tapped, so
 * the pictures keep no state of their own.
 */
#include "game/screens/settings.hpp"

#include "game/flow/constants.hpp"
#include "game/flow/event_manager.hpp"
#include "game/flow/sounds.hpp"
#include "runtime/display/clip.hpp"

namespace game {
namespace {

constexpr std::string_view MUSIC_TOGGLE = "MusicBtn";
constexpr std::string_view EFFECTS_TOGGLE = "SoundBtn";
constexpr int ON_FRAME = 1;
constexpr int OFF_FRAME = 2;

} // namespace

void Settings::setUp() {
  createScene(loadLayout("settings"));
  showToggles();
}

void Settings::btnClick(rt::DisplayObject& button) {
  if (button.name() == MUSIC_TOGGLE) {
    Sounds::switchMusic(!globals().IS_SOUND);
    showToggles();
  } else if (button.name() == EFFECTS_TOGGLE) {
    globals().IS_SFX = !globals().IS_SFX;
    showToggles();
  } else {
    // Posted while the button is still on the screen, which destroy then empties. The toggles
    // return to showToggles instead and leave the screen open.
    bus().post(CustomEvents::BUTTON_CLICKED, button);
    destroy();
  }
}

void Settings::showToggles() {
  part<rt::Clip>(MUSIC_TOGGLE).gotoAndStop(globals().IS_SOUND ? ON_FRAME : OFF_FRAME);
  part<rt::Clip>(EFFECTS_TOGGLE).gotoAndStop(globals().IS_SFX ? ON_FRAME : OFF_FRAME);
}

} // namespace game
