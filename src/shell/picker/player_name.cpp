/*
 * Keeps the player's name in a local store and shows it in the picker's text field. The field
 * holds "Welcome " and the name while idle, and the bare name while it has the focus; leaving it
 * stores what was typed.
 */
#include "shell/picker/player_name.hpp"

#include "runtime/core/strings.hpp"
#include "runtime/io/local_store.hpp"
#include "shell/device/zudi.hpp"
#include "shell/settings/al_settings.hpp"

namespace shell {
namespace {

rt::LocalStore& nameStore() {
  return rt::LocalStore::open("sel_name");
}

std::string storedName() {
  return nameStore().data()["name"].toText();
}

void storeName(const std::string& name) {
  // An empty name is stored as "Player", so the greeting has a name to show.
  nameStore().data().set("name", name.empty() ? "Player" : name);
  nameStore().flush();
}

} // namespace

void PlayerName::useNameField(const rt::Ref<rt::TextField>& field) {
  if (storedName().empty())
    storeName("");
  _playerNameField = field;
  greet();
  listen(field, rt::Event::FOCUS_IN, &PlayerName::clearPlayerName);
  listen(field, rt::Event::FOCUS_OUT, &PlayerName::setPlayerName);
  listen(field, rt::Event::CHANGE, &PlayerName::checkPlayerName);
}

void PlayerName::useDeviceIdField(const rt::Ref<rt::TextField>& field) {
  _deviceIdField = field;
  field->setVisible(false);
  field->setText(ZUDI::getZUDI());
}

void PlayerName::clearPlayerName() {
  // Without this the greeting would be stored as part of the name when the focus leaves.
  _playerNameField->setText(storedName());
}

void PlayerName::setPlayerName() {
  storeName(_playerNameField->text());
  // The check must run before greet, which overwrites the typed text that it compares.
  checkPlayerName();
  greet();
}

void PlayerName::checkPlayerName() {
  const std::string debugName = rt::toLower(ALSettings::getSetting("dbn").value_or(""));
  // An unset debug name keeps the id hidden, even when the name field is empty.
  if (_deviceIdField)
    _deviceIdField->setVisible(!debugName.empty() && rt::toLower(_playerNameField->text()) == debugName);
}

void PlayerName::greet() {
  _playerNameField->setText("Welcome " + storedName());
}

} // namespace shell
