/*
 * Turns a layout element into a style, and a style into a configured text field.
 */
#include "game/ui/text.hpp"

namespace game {

TextStyle TextStyle::fromLayout(const rt::Xml& element) {
  // Supplies the fallbacks, so a missing font, size or width matches the struct's defaults. Bold,
  // italic and filters are not read from the layout; callers set them afterwards.
  const TextStyle plain;
  return {.font = element.attribute("font", plain.font),
          .size = element.number("size", plain.size),
          .width = element.number("width", plain.width),
          .color = static_cast<rt::Color>(element.integer("color")),
          .align = rt::parseAlign(element.attribute("align", "center"))};
}

Text::Text(std::string_view text, const TextStyle& style)
    : TextField(text, {.font = style.font,
                       .size = style.size,
                       .color = style.color,
                       .bold = style.bold,
                       .italic = style.italic,
                       .align = style.align}) {
  // A width of 1, the default, leaves wrapping off.
  if (style.width > 1) {
    setWordWrap(true);
    setWidth(style.width);
  }
  setAutoSize(AutoSize::Center);
  setSelectable(false);
  setFilters(style.filters);
}

} // namespace game
