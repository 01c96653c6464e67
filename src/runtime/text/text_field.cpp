/*
 * Works out the size, layout, scrolling and drawing of a text field from its state. The layout is
 * built on demand by `layout()`, and must be dropped whenever text, format, size or wrapping
 * changes; the box, the room within it and the text's origin follow from it. Changes to the text
 * go through `reflow`, which also moves a field that sizes itself around its centre or right edge.
 * Painting goes from the background up to the caret.
 */
#include "runtime/render/canvas.hpp"
#include "runtime/render/painter.hpp"
#include "runtime/text/text_field_state.hpp"

#include <cmath>

namespace rt {
namespace {

constexpr SolidFill SELECTION{0x3D8BFD, 0.4};
constexpr double CARET_WIDTH = 1.5;
constexpr double BORDER_WIDTH = 1;

// NaN, infinite and negative lengths all become 0.
double saneLength(double length) {
  return std::isfinite(length) ? std::max(length, 0.0) : 0;
}

} // namespace

// Any other word, misspelt ones included, means left.
Align parseAlign(std::string_view text) {
  return text == "center" ? Align::Center : text == "right" ? Align::Right : Align::Left;
}

const TextLayout& TextField::State::layout() {
  if (!laidOut) {
    laidOut.emplace(text, wordWrap ? std::optional(size.width - 2 * GUTTER) : std::nullopt);
    // Alignment has to come second: for a field that sizes itself, `room()` asks for this same
    // layout, and without a value in `laidOut` the two would call each other forever.
    laidOut->align(room().width);
  }
  return *laidOut;
}

// With wrapping, only the height follows the text; without it, both sides do.
Size TextField::State::box() {
  if (autoSize == AutoSize::None)
    return size;
  const Size needed = layout().size();
  return {wordWrap ? size.width : needed.width + 2 * GUTTER, needed.height + 2 * GUTTER};
}

Size TextField::State::room() {
  const Size outer = box();
  return {outer.width - 2 * GUTTER, outer.height - 2 * GUTTER};
}

Point TextField::State::textOrigin() {
  // The height of the whole text is too far on purpose, as the limit below brings it back: 300 of
  // text in a room of 100 gives a scroll of 200.
  if (std::exchange(scrollsToEnd, false))
    scroll.y = layout().size().height;
  // When the text is smaller than the room the upper limit is negative, so the outer `max` has to
  // come last to give 0.
  scroll.x = std::max(std::min(scroll.x, layout().size().width - room().width), 0.0);
  scroll.y = std::max(std::min(scroll.y, layout().size().height - room().height), 0.0);
  return Point{GUTTER, GUTTER} - scroll;
}

TextField::TextField(std::string_view text, TextFormat format) : _state(new State{format, {text, format}}) {
  setMouseEnabled(true);
}

TextField::~TextField() = default;

const std::string& TextField::text() const {
  return _state->text.text();
}

void TextField::setText(std::string_view text) {
  StyledText next(text, format());
  // The comparison includes the runs, so the same text with a differently formatted range is still
  // reset. If nothing differs, caret, scroll and layout are left alone.
  if (next == _state->text)
    return;
  reflow([&] { _state->text = std::move(next); });
  _state->anchor = _state->caret = this->text().size();
}

void TextField::appendText(std::string_view text) {
  // `replace` cuts both positions down to the length of the text, which makes this an insertion at
  // its end.
  reflow([&] { _state->text.replace(std::string::npos, std::string::npos, text, format()); });
}

void TextField::replaceText(std::size_t begin, std::size_t end, std::string_view text) {
  reflow([&] { _state->text.replace(begin, end, text, format()); });
  // The text may have become shorter, and neither position may lie beyond its end.
  _state->anchor = std::min(_state->anchor, this->text().size());
  _state->caret = std::min(_state->caret, this->text().size());
}

const TextFormat& TextField::format() const {
  return _state->format;
}

void TextField::setFormat(TextFormat format) {
  _state->format = std::move(format);
  reflow([&] { _state->text = {text(), _state->format}; });
}

// Leaves the field's own format as it was, and that is what text inserted later gets.
void TextField::setFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
  reflow([&] { _state->text.setFormat(begin, end, format); });
}

void TextField::setTextColor(Color color) {
  _state->format.color = color;
  reflow([&] { _state->text.setColor(color); });
}

void TextField::setSize(double width, double height) {
  _state->size = {saneLength(width), saneLength(height)};
  _state->laidOut.reset();
  contentChanged();
}

void TextField::setWidth(double width) {
  setSize(width, _state->size.height);
}

void TextField::setHeight(double height) {
  setSize(_state->size.width, height);
}

void TextField::setAutoSize(AutoSize mode) {
  // Turning automatic sizing off freezes the field at the size it has now, so this must happen
  // while the old mode still holds.
  if (mode == AutoSize::None)
    _state->size = _state->box();
  const double widthBefore = _state->box().width;
  _state->autoSize = mode;
  refit(widthBefore);
}

void TextField::setWordWrap(bool wrap) {
  _state->wordWrap = wrap;
  _state->laidOut.reset();
  contentChanged();
}

void TextField::setBackground(std::optional<Color> color) {
  _state->background = color;
  contentChanged();
}

void TextField::setBorder(std::optional<Color> color) {
  _state->border = color;
  contentChanged();
}

double TextField::textWidth() const {
  return _state->layout().size().width;
}

double TextField::textHeight() const {
  return _state->layout().size().height;
}

// Only a note, which `textOrigin` acts on when next asked, so text added until then counts as
// well.
void TextField::scrollToEnd() {
  _state->scrollsToEnd = true;
  contentChanged();
}

Rect TextField::contentBounds() const {
  const Size box = _state->box();
  return {0, 0, box.width, box.height};
}

void TextField::paint(Canvas& canvas) const {
  // An editable field counts as framed, so that it is painted even when empty and can show its
  // caret.
  const bool framed = _state->background || _state->border || _state->editable;
  if (!framed && text().empty())
    return;
  // A box is often far larger than its text, and all that is asked for here is filtered and blended.
  const double needed = textHeight() + format().size + 2 * State::GUTTER;
  Rect area = contentBounds();
  area.height = framed ? area.height : std::min(area.height, needed);
  canvas.drawVector(area, [this](cairo_t* context) { paintContent(context); });
}

void TextField::reflow(const std::function<void()>& change) {
  // Measured before the change, as the old layout is gone afterwards. Other fields are spared a
  // layout, and `refit` ignores their 0.
  const double widthBefore = movesWithText() ? _state->box().width : 0;
  change();
  refit(widthBefore);
}

void TextField::refit(double widthBefore) {
  _state->laidOut.reset();
  contentChanged();
  if (!movesWithText())
    return;
  // When the width grows from 100 to 140, a right-aligned field moves by -40 and a centred one by
  // -20, which keeps the right edge or the centre in place.
  const double shift = (widthBefore - _state->box().width) * (_state->autoSize == AutoSize::Center ? 0.5 : 1);
  // The shift follows the field's own x axis, so this also holds when the field is rotated or
  // scaled.
  setPosition(position() + Point{matrix().a, matrix().b} * shift);
}

bool TextField::movesWithText() const {
  return !_state->wordWrap && (_state->autoSize == AutoSize::Center || _state->autoSize == AutoSize::Right);
}

void TextField::paintContent(cairo_t* context) const {
  State& state = *_state;
  const Rect box = contentBounds();
  if (state.background)
    paintFigure(context, {box, SolidFill{*state.background}});
  // An outline is centred on its rectangle, so half its width is taken off each side to keep all
  // of it inside the box.
  if (state.border)
    paintFigure(context, {.rect = box.inflated(-BORDER_WIDTH / 2, -BORDER_WIDTH / 2),
                          .fill = SolidFill{.alpha = 0},
                          .outline = Outline{BORDER_WIDTH, *state.border}});

  // Clipping keeps scrolled text within the box. It must precede the translation, as `box` is in
  // the field's own coordinates.
  addRectangle(context, box);
  cairo_clip(context);
  const Point origin = state.textOrigin();
  cairo_translate(context, origin.x, origin.y);
  // Drawn before the text, so that the letters lie on top of the selection.
  for (const Rect& selected : state.layout().boxesOf(state.selectionBegin(), state.selectionEnd()))
    paintFigure(context, {selected, SELECTION});
  state.layout().draw(context);
  if (state.caretShown)
    paintFigure(context, {state.layout().caretAt(state.caret).inflated(CARET_WIDTH / 2, 0),
                          SolidFill{format().color}});
}

} // namespace rt
