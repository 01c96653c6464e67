/*
 * Loads packaged XML and turns attributes of its elements into the points and flags that scenes
 * are built from.
 */
#include "game/ui/layout.hpp"

#include "game/flow/constants.hpp"
#include "runtime/io/file.hpp"

#include <fmt/format.h>

namespace game {

rt::Xml loadPackagedXml(std::string_view path) {
  try {
    return rt::Xml::parse(rt::File(rt::Folder::Package, path).read());
  } catch (const rt::Error& error) {
    // Failures to read and to parse both end here, so either message starts with the path.
    throw rt::Error(fmt::format("Cannot load {}: {}", path, error.what()));
  }
}

rt::Xml loadLayout(std::string_view name) {
  return loadPackagedXml(fmt::format("layouts/{}.xml", name));
}

rt::Point positionOf(const rt::Xml& element) {
  return {element.number("pX"), element.number("pY")};
}

bool flagOf(const rt::Xml& element, std::string_view attribute, bool whenAbsent) {
  return element.has(attribute) ? element.integer(attribute) != 0 : whenAbsent;
}

void centreAcross(rt::DisplayObject& object, double y) {
  // Half the spare width becomes x, which presumes an origin at the object's left edge; an object
  // wider than the scene gets a negative x.
  object.setPosition((Constants::SCENE_WIDTH - object.width()) / 2, y);
}

} // namespace game
