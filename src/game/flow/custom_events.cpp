/*
 * Reads the tapped button's name from the payload, or gives an empty string when that is no
 * display object.
 */
#include "game/flow/custom_events.hpp"

#include "runtime/display/display_object.hpp"

namespace game {

std::string CustomEvents::buttonName() const {
  const auto* button = object<rt::DisplayObject>();
  return button ? button->name() : std::string();
}

} // namespace game
