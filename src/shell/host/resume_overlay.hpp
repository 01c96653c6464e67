#pragma once

#include "runtime/display/sprite.hpp"
#include "runtime/display/text_field.hpp"

namespace shell {

/// A white veil over the design frame that asks for a tap before the game goes on.
class ResumeOverlay final : public rt::Sprite {
public:
  explicit ResumeOverlay(rt::Size frame);

  /// For finding a place for the overlay: it can then be dragged, and its text tells where it is.
  void makeDraggable();

private:
  void follow(rt::Point grip, const rt::PointerEvent& pointer);

  rt::Ref<rt::TextField> _tMessage;
};

} // namespace shell
