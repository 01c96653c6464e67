#pragma once

#include <pugixml.hpp>
#include <string_view>

namespace bake {

/// Replaces every animation below `svg` by the value it has at `time`, which runs from 0 to 1.
void freezeAnimations(pugi::xml_node svg, double time);

/// Hides the elements below `svg` whose `data-look` does not name `look`.
void chooseLook(pugi::xml_node svg, std::string_view look);

} // namespace bake
