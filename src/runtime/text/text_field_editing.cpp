/*
 * Turns typed text, keys and pointer events into edits and selections. The selection lies between
 * `anchor` and `caret`, which are byte positions and are equal when nothing is selected. Edits by
 * the user pass through `replaceRange`, which changes the text, places the caret and announces the
 * change. Each move of the caret goes through `select`, which scrolls it into view and restarts
 * its blinking.
 */
#include "runtime/display/stage.hpp"
#include "runtime/text/text_field_state.hpp"

#include <algorithm>

namespace rt {
namespace {

constexpr double BLINK_SECONDS = 0.53;
constexpr char DELETE_CHARACTER = 0x7F;

// Counts the bytes that start a character: a letter of two bytes has one continuing byte, and so
// counts as 1.
std::size_t characterCount(std::string_view text) {
  return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, continuesCharacter));
}

/// The first `most` characters of what was typed, without those that a field cannot hold.
std::string acceptable(std::string_view typed, bool multiline, std::size_t most) {
  std::string accepted;
  std::size_t count = 0;
  for (const char byte : validUtf8(typed)) {
    // Where `char` is signed, the bytes of characters beyond ASCII are negative, and without the
    // cast they would pass for control characters.
    const bool isControl = static_cast<unsigned char>(byte) < ' ' || byte == DELETE_CHARACTER;
    if (isControl && !(multiline && byte == '\n'))
      continue;
    // Only a first byte is counted and can end the loop, so no character is cut in half. Control
    // characters skipped above do not use up the limit.
    if (!continuesCharacter(byte) && count++ == most)
      break;
    accepted += byte;
  }
  return accepted;
}

} // namespace

bool TextField::isEditable() const {
  return _state->editable;
}

void TextField::setEditable(bool editable) {
  _state->editable = editable;
  _state->anchor = _state->caret = text().size();
  if (editable)
    listenForEditing();
  else if (stage() && stage()->focus() == this)
    stage()->setFocus(nullptr);
  contentChanged();
}

void TextField::setMultiline(bool multiline) {
  _state->multiline = multiline;
}

// A count of 0 means no limit. Text that is already longer stays as it is.
void TextField::setMaxChars(std::size_t count) {
  _state->maxChars = count;
}

void TextField::setSelectable(bool selectable) {
  _state->selectable = selectable;
  if (selectable)
    listenForEditing();
}

void TextField::type(std::string_view typed) {
  const std::size_t begin = _state->selectionBegin();
  const std::size_t end = _state->selectionEnd();
  // What is selected will be replaced, so it does not count: with a limit of 10, 10 characters of
  // which 3 are selected leave room for 3.
  const std::size_t kept = characterCount(text()) - characterCount(text().substr(begin, end - begin));
  const std::size_t limit = _state->maxChars == 0 ? std::string::npos : _state->maxChars;
  // Text set by the program may exceed the limit. With 8 kept and a limit of 5, the `min` gives 0
  // where the unsigned subtraction would wrap around.
  const std::string accepted = acceptable(typed, _state->multiline, limit - std::min(kept, limit));
  if (!accepted.empty())
    replaceRange(begin, end, accepted);
}

void TextField::pressKey(unsigned keyCode) {
  const bool selected = _state->anchor != _state->caret;
  // With a selection, both ends are its own, so deleting removes just that and an arrow key
  // collapses it to one side. Without one, they are the neighbouring characters' bounds.
  const std::size_t before = selected ? _state->selectionBegin() : _state->text.previous(_state->caret);
  const std::size_t after = selected ? _state->selectionEnd() : _state->text.next(_state->caret);
  switch (keyCode) {
  case KeyEvent::BACKSPACE:
    // At the start of the text the range is empty, and `replaceRange` ignores it.
    return replaceRange(before, _state->selectionEnd(), "");
  case KeyEvent::DELETE:
    return replaceRange(_state->selectionBegin(), after, "");
  case KeyEvent::LEFT:
    return select(before, before);
  case KeyEvent::RIGHT:
    return select(after, after);
  case KeyEvent::HOME:
    return select(0, 0);
  case KeyEvent::END:
    return select(text().size(), text().size());
  case KeyEvent::ENTER:
    if (_state->multiline)
      type("\n");
    else if (stage())
      stage()->setFocus(nullptr);
  }
}

void TextField::listenForEditing() {
  listen(this, PointerEvent::DOWN, &TextField::beginDrag);
  listen(this, PointerEvent::MOVE, &TextField::continueDrag);
  listen(this, Event::FOCUS_IN, &TextField::restartBlinking);
  listen(this, Event::FOCUS_OUT, &TextField::endEditing);
  listen(this, Event::REMOVED_FROM_STAGE, &TextField::endEditing);
}

void TextField::beginDrag(const PointerEvent& event) {
  // Focus comes before `select`, which shows the caret only in a field that has it.
  if (_state->editable && stage())
    stage()->setFocus(this);
  _state->dragging = _state->selectable;
  const std::size_t position = positionUnder(event);
  select(position, position);
}

void TextField::continueDrag(const PointerEvent& event) {
  // No listener waits for the button's release; the first move without the button ends the drag.
  _state->dragging = _state->dragging && event.buttonDown;
  if (_state->dragging)
    select(_state->anchor, positionUnder(event));
}

std::size_t TextField::positionUnder(const PointerEvent& event) const {
  // Taking off the origin accounts for both the gutter and the scroll.
  return _state->layout().positionAt(stageToLocal(event.stagePosition) - _state->textOrigin());
}

// Runs on loss of focus and on removal from the stage. The caret keeps its place, but the
// selection collapses to it.
void TextField::endEditing() {
  _state->blinking.cancel();
  _state->caretShown = false;
  _state->anchor = _state->caret;
  contentChanged();
}

void TextField::select(std::size_t anchor, std::size_t caret) {
  _state->anchor = anchor;
  _state->caret = caret;

  const Rect shown = _state->layout().caretAt(caret);
  const Size room = _state->room();
  Point& scroll = _state->scroll;
  // Scrolls no further than needed. In a room 100 wide, a caret at 250 moves a scroll of 0 to 150,
  // and a caret at 20 then moves it back to 20.
  scroll.x = std::min(std::max(scroll.x, shown.x - room.width), shown.x);
  scroll.y = std::min(std::max(scroll.y, shown.bottom() - room.height), shown.y);
  restartBlinking();
}

void TextField::replaceRange(std::size_t begin, std::size_t end, std::string_view text) {
  if (!_state->editable || (begin == end && text.empty()))
    return;
  reflow([&] { _state->text.replace(begin, end, text, format()); });
  // Needs the new text to be in place, since `select` asks the layout where the caret is.
  select(begin + text.size(), begin + text.size());
  // Comes last, so that listeners find text, caret and scroll already up to date.
  dispatch(Event(Event::CHANGE, true));
}

void TextField::restartBlinking() {
  // The old timer goes first, or two would toggle the caret. Starting afresh also keeps it visible
  // right after each key.
  _state->blinking.cancel();
  _state->caretShown = _state->editable && stage() && stage()->focus() == this;
  contentChanged();
  if (_state->caretShown)
    _state->blinking = every(BLINK_SECONDS, [this] {
      _state->caretShown = !_state->caretShown;
      contentChanged();
    });
}

} // namespace rt
