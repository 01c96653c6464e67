#pragma once

#include "bake/picture/drawing.hpp"

namespace bake {

/// How an object looks where it lies in a scene.
struct ItemLook {
  double size = 60;
  double turn = 0;
  bool flip = false;
  Colour water;
  double depth = 0;
  double shade = 0;
  bool shadow = true;

  /// Reads an `<item>` of an `<items>` list.
  static ItemLook read(pugi::xml_node item);
};

/// The pictures derived from the drawing of one object, which is rendered once for them all.
class ObjectPictures final {
public:
  /// The canvas of the panel's pictures, in design pixels.
  static constexpr Box PANEL_BOX{0, 0, 130, 80};

  ObjectPictures(const Drawing& drawing, const Materials& materials);

  /// Cropped to whole design pixels, so its size is known only once it is made.
  Recipe inScene(const ItemLook& look) const;
  /// With the drawing's etching cut out, so that its telling lines survive when it is filled dark.
  Recipe hud() const;
  Recipe negative() const;

private:
  Recipe _clean, _etched, _worn;
};

} // namespace bake
