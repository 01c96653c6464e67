/*
 * Draws a glossy button around a command's label, runs the command on a click, and lines such
 * buttons up in a row. The label is measured first, and the background, margins and corners follow
 * from its size.
 */
#include "shell/console/simple_button.hpp"

#include "runtime/display/shape.hpp"
#include "runtime/display/text_field.hpp"

namespace shell {
namespace {

/// Around the label, as a share of its size.
constexpr double MARGIN = 0.1;
// Left and down, as y grows downwards on the display.
constexpr rt::Point SHADOW_OFFSET{-2, 2};

rt::Ref<rt::TextField> makeLabel(const std::string& text, rt::Color color) {
  const auto label =
      rt::make<rt::TextField>(text, rt::TextFormat{.font = "Arial", .size = 20, .color = color});
  label->setSelectable(false);
  label->setMouseEnabled(false);
  label->setAutoSize(rt::TextField::AutoSize::Left);
  return label;
}

// The margin counts on both sides: a label of 100 by 20 gets a box of 120 by 24 with a corner
// radius of 4.
rt::Figure backgroundFor(rt::Size label) {
  const rt::Rect box{0, 0, label.width * (1 + 2 * MARGIN), label.height * (1 + 2 * MARGIN)};
  const rt::LinearGradient gloss{.to = {0, box.height},
                                 .stops = {{0, 0x3DA745},
                                           {15 / 255.0, 0xC6E8C4},
                                           {130 / 255.0, 0xB4E1B3},
                                           {135 / 255.0, 0x40913C},
                                           {1, 0x276128}}};
  return {
      .rect = box, .fill = gloss, .cornerRadius = 0.2 * label.height, .outline = rt::Outline{2, 0x1C501B}};
}

} // namespace

SimpleButton::SimpleButton(rt::Ref<ICommand> cmd) {
  const auto face = makeLabel(cmd->getLabel(), 0xFFFFFF);
  face->setPosition(face->width() * MARGIN, face->height() * MARGIN);
  add<rt::Shape>(backgroundFor(face->bounds().size()));
  // Added after the background and before the face, since later children are drawn on top.
  addChild(makeLabel(cmd->getLabel(), 0x2D2D2D))->setPosition(face->position() + SHADOW_OFFSET);
  addChild(face);
  setMouseChildren(false);
  setHandCursor(true);
  _click = listen(this, rt::PointerEvent::CLICK, [cmd = std::move(cmd)] { cmd->execute(); });
}

std::size_t ButtonLayout::addButton(rt::Ref<SimpleButton> button) {
  _buttons.push_back(std::move(button));
  return _buttons.size();
}

void ButtonLayout::attach(rt::Sprite& parent) const {
  for (const auto& button : _buttons)
    parent.addChild(button);
}

// Adding or attaching a button does not place it; this does. With x 0, padding 4 and widths 50 and
// 30, the buttons stand at 4 and 58.
void ButtonLayout::layout() const {
  double x = _rect.x;
  for (const auto& button : _buttons) {
    button->setPosition(x + _padding, _rect.y + _padding);
    x += _padding + button->width();
  }
}

} // namespace shell
