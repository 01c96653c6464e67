#include "shell/host/resume_overlay.hpp"

#include "runtime/display/shape.hpp"
#include "runtime/display/text_field.hpp"

namespace shell {

ResumeOverlay::ResumeOverlay(rt::Size frame) {
  constexpr double MESSAGE_WIDTH = 150;
  add<rt::Shape>(rt::Rect{0, 0, frame.width, frame.height}, 0xFFFFFF, 0.9);
  const auto message = add<rt::TextField>(
      "Tap to resume", rt::TextFormat{.font = "Arial", .size = 18, .align = rt::Align::Center});
  message->setWidth(MESSAGE_WIDTH);
  message->setPosition((frame.width - MESSAGE_WIDTH) / 2, frame.height / 2 - 10);
  setMouseChildren(false);
}

} // namespace shell
