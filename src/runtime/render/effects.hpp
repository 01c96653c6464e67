#pragma once

#include "runtime/display/filters.hpp"
#include "runtime/render/surface.hpp"

namespace rt {

// What can be done to finished pixels. `scale` is the number of them to a pixel of the stage.

/// Whether the filter changes anything.
bool hasEffect(const Filter& filter);
/// The area with room around it for all that the filters spread.
PixelRect withFilterMargin(PixelRect area, const Filters& filters, double scale);
void applyFilter(Surface& pixels, const Filter& filter, double scale);

void applyColorTransform(Surface& pixels, const ColorTransform& transform);
/// Keeps as much of each pixel as the mask, which has the same size, covers.
void applyMask(Surface& pixels, const Surface& mask);

} // namespace rt
