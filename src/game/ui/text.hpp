#pragma once

#include "runtime/core/xml.hpp"
#include "runtime/display/text_field.hpp"

namespace game {

/// The game's faces.
namespace face {

/// Titles, captions and labels.
constexpr const char* CALL = "_Call421";
/// Numbers and long messages.
constexpr const char* TIMES_BOLD = "_TimesBd";
constexpr const char* TEKTON_BOLD = "_TektonProBold";
constexpr const char* TEKTON_BOLD_CONDENSED = "_TektonProBoldCond";
constexpr const char* ALDINE_BOLD = "_AldineBt";

} // namespace face

/// How a `Text` looks.
struct TextStyle {
  /// From the attributes `font`, `size`, `width`, `color` and `align` of a layout's element.
  static TextStyle fromLayout(const rt::Xml& element);

  std::string font = face::CALL;
  double size = 12;
  /// Above 1, the fixed width within which words wrap.
  double width = 1;
  rt::Color color = 0x000000;
  rt::Align align = rt::Align::Center;
  bool bold = false;
  bool italic = false;
  rt::Filters filters;
};

/// A text that sizes itself, keeping its horizontal centre where it is when the text changes.
class Text final : public rt::TextField {
public:
  Text(std::string_view text, const TextStyle& style);

  void updateText(std::string_view text) { setText(text); }
  void updateText(int number) { setText(std::to_string(number)); }
};

} // namespace game
