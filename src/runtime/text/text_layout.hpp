#pragma once

#include "runtime/text/styled_text.hpp"

using cairo_t = struct _cairo;
using PangoLayout = struct _PangoLayout;

namespace rt {

class Typesetter;

/// A text broken into lines, in design pixels from its top-left corner. Whatever the face, a line is 1.2
/// times the size high and has its capitals in the middle.
class TextLayout {
public:
  /// Without a width, lines break only where the text says.
  explicit TextLayout(const StyledText& text, std::optional<double> wrapWidth = std::nullopt);
  TextLayout(const StyledText& text, std::optional<double> wrapWidth, Typesetter& typesetter);

  Size size() const { return _size; }
  /// Places each line within that width as its format asks; one that is too long starts at the left.
  void align(double width);

  /// A box without width that is as high as the line.
  Rect caretAt(std::size_t position) const;
  std::size_t positionAt(Point point) const;
  /// One box for each line that the range touches.
  std::vector<Rect> boxesOf(std::size_t begin, std::size_t end) const;

  /// Draws the lines that the context's clip lets through.
  void draw(cairo_t* context) const;

private:
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    Rect box;
    double baseline = 0;
    Align align = Align::Left;
  };

  void shape(std::optional<double> wrapWidth, Typesetter& typesetter);
  void addLine(std::size_t begin, std::size_t end, double width, Typesetter& typesetter);
  double xOf(std::size_t line, std::size_t position) const;
  void drawLine(cairo_t* context, std::size_t line) const;

  StyledText _text;
  /// Null when there is no font at all; the text then takes no room.
  Ref<PangoLayout> _layout;
  std::vector<Line> _lines;
  Size _size;
};

} // namespace rt
