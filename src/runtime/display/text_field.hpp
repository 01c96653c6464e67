#pragma once

#include "runtime/display/display_object.hpp"

using cairo_t = struct _cairo;

namespace rt {

enum class Align { Left, Center, Right };

/// "center" and "right" as named; anything else is left.
RT_API Align parseAlign(std::string_view text);

struct TextFormat {
  /// A face of the package's `fonts/faces.xml`, or one registered since.
  std::string font = "_sans";
  double size = 12;
  Color color = 0x000000;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Align align = Align::Left;
  /// Extra space between lines, and between letters.
  double leading = 0;
  double letterSpacing = 0;

  friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

/// Text in a box, 100 x 100 to begin with, which has a gutter of 2 pixels and cuts off what does not
/// fit. It takes pointer input on its whole box. Texts are UTF-8 and positions count bytes.
class RT_API TextField : public DisplayObject {
public:
  /// Which side stays put when the box follows its text. With word wrap only the height follows.
  enum class AutoSize { None, Left, Center, Right };

  explicit TextField(std::string_view text = "", TextFormat format = {});
  ~TextField() override;

  const std::string& text() const;
  /// Replaces the text, in the field's format.
  void setText(std::string_view text);
  /// Adds text, in the field's format.
  void appendText(std::string_view text);
  /// Replaces a range of the text, in the field's format.
  void replaceText(std::size_t begin, std::size_t end, std::string_view text);

  const TextFormat& format() const;
  /// Sets the field's format, which the whole text takes.
  void setFormat(TextFormat format);
  /// Gives a range of the text another format.
  void setFormat(const TextFormat& format, std::size_t begin, std::size_t end);
  void setTextColor(Color color);

  /// These size the box; they do not scale the text.
  void setSize(double width, double height);
  void setWidth(double width) override;
  void setHeight(double height) override;
  void setAutoSize(AutoSize mode);
  void setWordWrap(bool wrap);
  void setBackground(std::optional<Color> color);
  void setBorder(std::optional<Color> color);

  /// The size of the laid-out text, without the gutter.
  double textWidth() const;
  double textHeight() const;
  /// Scrolls so that the last lines show.
  void scrollToEnd();

  /// An editable field takes the focus when pressed, and raises FOCUS_IN, CHANGE and FOCUS_OUT.
  bool isEditable() const;
  void setEditable(bool editable);
  /// Whether Enter breaks the line while editing; otherwise it ends the editing.
  void setMultiline(bool multiline);
  /// Limits what can be typed; 0 is no limit.
  void setMaxChars(std::size_t count);
  /// Whether dragging selects text.
  void setSelectable(bool selectable);

  /// For the stage: typing and editing keys, while the field has the focus.
  void type(std::string_view text);
  void pressKey(unsigned keyCode);

  Rect contentBounds() const override;
  void paint(Canvas& canvas) const override;

private:
  struct State;

  /// Makes a change that calls for a new layout.
  void reflow(const std::function<void()>& change);
  void refit(double widthBefore);
  bool movesWithText() const;
  void paintContent(cairo_t* context) const;

  void listenForEditing();
  void beginDrag(const PointerEvent& event);
  void continueDrag(const PointerEvent& event);
  std::size_t positionUnder(const PointerEvent& event) const;
  void endEditing();
  void select(std::size_t anchor, std::size_t caret);
  void replaceRange(std::size_t begin, std::size_t end, std::string_view text);
  void restartBlinking();

  std::unique_ptr<State> _state;
};

} // namespace rt
