#pragma once

#include "runtime/display/picture.hpp"
#include "runtime/display/sprite.hpp"

namespace game {

/// A piece of clutter, centred on its origin, that fades away when it is tapped.
class TrashItem final : public rt::Sprite {
public:
  explicit TrashItem(rt::Ref<rt::Picture> picture);
};

} // namespace game
