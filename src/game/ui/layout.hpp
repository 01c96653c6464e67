#pragma once

#include "runtime/core/geometry.hpp"
#include "runtime/core/xml.hpp"
#include "runtime/display/display_object.hpp"

namespace game {

/// Throws, naming the file, when it is missing or not well formed.
rt::Xml loadPackagedXml(std::string_view path);
/// The packaged file "layouts/<name>.xml".
rt::Xml loadLayout(std::string_view name);

/// An element's `pX` and `pY`.
rt::Point positionOf(const rt::Xml& element);

/// An attribute that is true when it reads as a whole number other than 0.
bool flagOf(const rt::Xml& element, std::string_view attribute, bool whenAbsent);

/// Places an object at a height, with its middle on the middle of the play area.
void centreAcross(rt::DisplayObject& object, double y);

} // namespace game
