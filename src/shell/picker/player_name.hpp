#pragma once

#include "runtime/display/text_field.hpp"

namespace shell {

/// The picker's name field, which greets the player and remembers the name. Typing the build's debug name
/// into it reveals the device id.
class PlayerName final : public rt::Object {
public:
  void useNameField(const rt::Ref<rt::TextField>& field);
  void useDeviceIdField(const rt::Ref<rt::TextField>& field);

private:
  void clearPlayerName();
  void setPlayerName();
  void checkPlayerName();
  void greet();

  rt::Ref<rt::TextField> _playerNameField;
  rt::Ref<rt::TextField> _deviceIdField;
};

} // namespace shell
