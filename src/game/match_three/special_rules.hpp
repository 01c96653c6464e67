#pragma once

#include "game/match_three/grid.hpp"

/// How a list of cells that is being cleared leaves a special behind, and fires one.
namespace game {

/// Marks one cell of the list for a special, when the list has a long enough stretch of one kind.
void checkSpecial(const PlaceList& list);

/// Spends the first special of the list and answers the cells that it clears; none without a special.
PlaceList fireFirstSpecial(const Grid& grid, const PlaceList& list);

} // namespace game
