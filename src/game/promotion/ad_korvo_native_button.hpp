#pragma once

#include "runtime/display/sprite.hpp"

namespace game {

/// A picture that acts as a button: it shrinks a little while pressed, and is grey while disabled.
class AdKorvoNativeButton final : public rt::Sprite {
public:
  using Handler = std::function<void()>;

  /// With `listenForInternetStatus`, every change of the connection enables or disables the button.
  AdKorvoNativeButton(rt::Ref<rt::DisplayObject> graphic, Handler handler, bool enabled,
                      bool listenForInternetStatus = true);

  void setEnabled(bool enabled);

private:
  void setPressed(bool pressed);
  void onClick() const;

  Handler _handler;
  rt::Task _rolloverTween;
  bool _enabled = false;
  bool _pressed = false;
};

} // namespace game
