/*
 * Renders a promoted game as bracketed text, its fields in the order of declaration; line breaks
 * in the title are kept.
 */
#include "game/promotion/ad_korvo_data.hpp"

#include <fmt/core.h>

namespace game {

std::string AdKorvoData::toString() const {
  return fmt::format("[System: {}, Active: {}, Game Title: {}, Game Type: {}, Game Graphic: {}, "
                     "Play Button Graphic: {}, Game Link: {}]",
                     platform, isActive, gameTitle, gameType, gameGraphicName, playButtonGraphicName,
                     gameUrl);
}

} // namespace game
