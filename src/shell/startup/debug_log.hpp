#pragma once

#include "runtime/display/sprite.hpp"
#include "runtime/display/text_field.hpp"

namespace shell {

/// Writes a line to the shell's debug log, which is silent unless the setting `dbg` turns it on.
void textDebug(const std::string& text);
/// Writes a line of the start-up to the platform's log, whatever the settings.
void logToPlatform(const std::string& text);

/// Where the debug log goes: the platform's log, and a panel on the screen that a click pages through.
class DebugLog final : public rt::Object {
public:
  static DebugLog& instance();

  /// Reads the setting `dbg`. The panel, if there is to be one, goes into `document`.
  void start(rt::Sprite& document);
  void textDebug(const std::string& text);
  /// Replaces all that the panel shows, and writes nothing to the platform's log.
  void textDebugNew(const std::string& text);

private:
  void show(const std::string& text, bool replace);
  void setupTextDebug();
  void hideText();

  bool _showDebug = false;
  bool _showDebugLogcat = false;
  rt::Weak<rt::Sprite> _document;
  rt::Ref<rt::TextField> _tField;
};

} // namespace shell
