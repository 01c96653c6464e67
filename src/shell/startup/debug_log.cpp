/*
 * Sends debug lines to the platform's log and to a text panel, each behind its own flag. Both
 * flags are false until start() has read the setting, so earlier lines are dropped. The panel is
 * built when the first line is to be shown.
 */
#include "shell/startup/debug_log.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/single.hpp"
#include "shell/device/wrapper_tools.hpp"
#include "shell/settings/al_settings.hpp"

namespace shell {
namespace {

constexpr double PANEL_SIDE = 600;
constexpr int CHARACTERS_PER_CLICK = 500;

/// What is left of a UTF-8 text without its first characters.
std::string withoutFirst(int characters, const std::string& text) {
  // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls on the
  // start of one. Removing one character from "éab" skips both bytes of "é" and leaves "ab".
  for (std::size_t at = 0; at < text.size(); ++at)
    if ((text[at] & 0xC0) != 0x80 && characters-- == 0)
      return text.substr(at);
  return "";
}

} // namespace

void textDebug(const std::string& text) {
  DebugLog::instance().textDebug(text);
}

void logToPlatform(const std::string& text) {
  WrapperTools::logDebug("QVGameWrapper", text);
}

DebugLog& DebugLog::instance() {
  return rt::single<DebugLog>();
}

void DebugLog::start(rt::Sprite& document) {
  _document = &document;
  _showDebug = ALSettings::is("dbg", "true");
  // "true" opens the panel and the platform's log, "logcat" the log alone.
  _showDebugLogcat = _showDebug || ALSettings::is("dbg", "logcat");
}

void DebugLog::textDebug(const std::string& text) {
  if (_showDebugLogcat)
    logToPlatform(text);
  show(text, false);
}

void DebugLog::textDebugNew(const std::string& text) {
  show(text, true);
}

void DebugLog::show(const std::string& text, bool replace) {
  if (!_showDebug || !_document)
    return;
  if (!_tField)
    setupTextDebug();
  rt::trace("[DEBUG] " + text);
  if (replace)
    _tField->setText(text);
  else
    _tField->appendText(text + "\n");
  // Brings back a panel that clicks have emptied and hidden.
  _tField->setVisible(true);
}

void DebugLog::setupTextDebug() {
  _tField = _document->add<rt::TextField>("", rt::TextFormat{.color = 0xFF0000});
  _tField->setName("tField");
  _tField->setSelectable(false);
  _tField->setBackground(0xFFFFFF);
  _tField->setWordWrap(true);
  _tField->setSize(PANEL_SIDE, PANEL_SIDE);
  listen(_tField, rt::PointerEvent::CLICK, &DebugLog::hideText);
}

void DebugLog::hideText() {
  // A panel of 1200 characters goes to 700, then to 200, and the third click empties and hides it.
  // The oldest text goes first, as new lines are appended at the end.
  _tField->setText(withoutFirst(CHARACTERS_PER_CLICK, _tField->text()));
  _tField->setVisible(!_tField->text().empty());
}

} // namespace shell
