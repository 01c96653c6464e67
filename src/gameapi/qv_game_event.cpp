/*
 * Gives an event a one-line text form, with phase 2 when its current target is its target and 3
 * otherwise.
 */
#include "gameapi/qv_game_event.hpp"

#include <fmt/core.h>

namespace gameapi {

std::string QVGameEvent::toString() const {
  constexpr int AT_TARGET = 2;
  constexpr int BUBBLING = 3;
  return fmt::format(R"([QVGameEvent type="{}" bubbles={} cancelable={} eventPhase={}])", type(), bubbles(),
                     _cancelable, currentTarget() == target() ? AT_TARGET : BUBBLING);
}

} // namespace gameapi
