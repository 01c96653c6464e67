#pragma once

#include "runtime/display/bitmap.hpp"
#include "runtime/display/sprite.hpp"

namespace game {

/// The music switch. A tap flips its two faces, names it after its new state and posts `BUTTON_CLICKED`.
class SwitchButton final : public rt::Sprite {
public:
  static constexpr std::string_view ON = "music_on";
  static constexpr std::string_view OFF = "music_off";

  SwitchButton(rt::Ref<rt::Picture> up, rt::Ref<rt::Picture> down);

  /// Shows or hides each face.
  void setUpSwitch(bool isUp, bool isDown);
  /// Destroys the switch and lets go of its faces.
  void destory();

private:
  void onClick();

  rt::Ref<rt::Bitmap> _down;
  rt::Ref<rt::Bitmap> _up;
};

} // namespace game
