#pragma once

#include "runtime/text/text_layout.hpp"

namespace rt {

/// What a text field holds, shared by its two source files.
struct TextField::State {
  static constexpr double GUTTER = 2;

  /// Lays the text out unless that has been done since the last change.
  const TextLayout& layout();
  Size box();
  /// The room for the text, inside the gutter.
  Size room();
  /// From the layout's coordinates to the field's.
  Point textOrigin();

  std::size_t selectionBegin() const { return std::min(anchor, caret); }
  std::size_t selectionEnd() const { return std::max(anchor, caret); }

  TextFormat format;
  StyledText text;
  std::optional<TextLayout> laidOut;
  /// As last set; auto-sizing overrules it.
  Size size{100, 100};
  AutoSize autoSize = AutoSize::None;
  bool wordWrap = false;
  std::optional<Color> background;
  std::optional<Color> border;
  Point scroll;
  bool scrollsToEnd = false;

  bool editable = false;
  bool selectable = false;
  bool multiline = false;
  std::size_t maxChars = 0;
  /// The selection runs from where a drag began to the caret.
  std::size_t anchor = 0;
  std::size_t caret = 0;
  bool dragging = false;
  bool caretShown = false;
  Task blinking;
};

} // namespace rt
