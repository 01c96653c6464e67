/*
 * Builds a veil with a message in its middle, and can let the pointer drag the whole overlay
 * about. A press starts following the pointer's moves, and the next release ends that.
 */
#include "shell/host/resume_overlay.hpp"

#include "runtime/display/shape.hpp"
#include "runtime/display/stage.hpp"

#include <fmt/core.h>

namespace shell {
namespace {

constexpr double VEIL_ALPHA = 0.9;
constexpr double MESSAGE_WIDTH = 150;
constexpr double MESSAGE_RISE = 10;

} // namespace

ResumeOverlay::ResumeOverlay(rt::Size frame) {
  add<rt::Shape>(rt::Rect{0, 0, frame.width, frame.height}, 0xFFFFFF, VEIL_ALPHA);
  _tMessage = add<rt::TextField>("Tap to resume",
                                 rt::TextFormat{.font = "Arial", .size = 18, .align = rt::Align::Center});
  _tMessage->setWidth(MESSAGE_WIDTH);
  _tMessage->setPosition((frame.width - MESSAGE_WIDTH) / 2, frame.height / 2 - MESSAGE_RISE);
  // Makes the overlay itself the target of a tap, even when the tap lands on the text.
  setMouseChildren(false);
}

void ResumeOverlay::makeDraggable() {
  listen(this, rt::PointerEvent::DOWN, [this](const rt::PointerEvent& press) {
    // Keeps the overlay from jumping to the pointer: pressed at x 110 with the overlay at 10, the
    // grip is 100, so a move to 130 puts it at 30.
    const rt::Point grip = press.stagePosition - position();
    rt::Task drag = listen(stage(), rt::PointerEvent::MOVE,
                           [this, grip](const rt::PointerEvent& move) { follow(grip, move); });
    listenOnce(stage(), rt::PointerEvent::UP, [drag]() mutable { drag.cancel(); });
  });
}

void ResumeOverlay::follow(rt::Point grip, const rt::PointerEvent& pointer) {
  setPosition(pointer.stagePosition - grip);
  _tMessage->setText(fmt::format("x:{}    y:{}", x(), y()));
}

} // namespace shell
