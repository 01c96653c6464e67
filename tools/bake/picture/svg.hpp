#pragma once

#include "bake/picture/image.hpp"

#include <string>

namespace bake {

/// Renders the part `view` of the plane on which the SVG elements `content` lie, `scale` pixels to a unit.
Image renderSvg(std::string_view content, const Box& view, double scale);

/// The address by which an `<image>` embeds these bytes.
std::string pngAddress(std::string_view png);

} // namespace bake
