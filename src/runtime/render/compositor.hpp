#pragma once

#include "runtime/render/cells.hpp"

namespace rt {

/// Paints the items with Cairo over the chosen cells of the target, leaving out what is clear or hidden.
void composite(const DrawList& items, Surface& target, Cells cells);
/// Paints the items on a new surface that stands for the area.
Surface composite(DrawList items, const PixelRect& area);

/// Leaves out the items that lie wholly under an opaque one above them, so that whatever moves behind a
/// screen that covers it costs no repaint. The first item stays.
void dropHidden(DrawList& items);

/// The cells of the target in which the two lists may give different pixels.
Cells damageBetween(const DrawList& before, const DrawList& after, const PixelRect& target);

} // namespace rt
