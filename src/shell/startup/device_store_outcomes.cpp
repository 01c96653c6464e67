/*
 * Turns the device store's answers into start-up work, whether they come before or after the shell
 * is up. The handlers deal with the stored values at once, but pass what needs the overlays or the
 * game wrapper through whenShellIsReady(). That runs a step immediately or queues it, and
 * shellIsReady() works through the queue in the order of arrival.
 */
#include "shell/startup/device_store_outcomes.hpp"

#include "shell/device/device_shared_object.hpp"
#include "shell/host/game_wrapper.hpp"
#include "shell/overlays/overlay_manager.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"

namespace shell {
namespace {

constexpr std::string_view TEST_MESSAGE_LOCATION = "testMessage";

} // namespace

DeviceStoreOutcomes::DeviceStoreOutcomes(DeviceSharedObject& store) : _store(&store) {
  // Synchronising is heard once, so the defaults and the message are handled once. Going offline
  // is reported to the game host each time.
  listenOnce(store, DeviceSharedObject::EVENT_SYNCED, &DeviceStoreOutcomes::dsoReady);
  listen(store, DeviceSharedObject::EVENT_OFFLINE, &DeviceStoreOutcomes::dsoOffline);
}

void DeviceStoreOutcomes::shellIsReady(GameWrapper& gameWrapper) {
  // The wrapper is set first because the steps use it, and because a step queued from now on must
  // run directly. The queue is emptied before the loop, so no step can run twice.
  _gameWrapper = &gameWrapper;
  for (const auto& step : std::exchange(_waiting, {}))
    step();
}

void DeviceStoreOutcomes::dsoReady() {
  if (ALSettings::has("dso")) {
    // The defaults go in before the dump, which therefore shows them. The flush waits until the
    // message has been handled, so that its new state is written as well.
    applyDefaults();
    _store->dump();
    whenShellIsReady([this] {
      handleStartupMessage();
      _store->flush();
    });
  }
  // Placed after the step above, so the game host is told once message and flush are done. It is
  // told even without the setting "dso".
  whenShellIsReady([this] { _gameWrapper->onDSOReady(); });
}

void DeviceStoreOutcomes::dsoOffline() {
  textDebug("DSO is offline.  Dumping values.");
  _store->dump();
  whenShellIsReady([this] { _gameWrapper->onDSOFailed(); });
}

void DeviceStoreOutcomes::whenShellIsReady(std::function<void()> step) {
  if (_gameWrapper)
    step();
  else
    _waiting.push_back(std::move(step));
}

void DeviceStoreOutcomes::applyDefaults() const {
  rt::Record& data = _store->data();
  for (const std::string& item : ALSettings::getList("dso")) {
    const auto [name, value] = SettingItem::parse(item);
    if (name.empty())
      continue;
    // A default fills only a gap: "coins,5" sets coins to 5 when the store has none, and leaves a
    // stored 12 as it is.
    if (data[name].isNull()) {
      textDebug("DSO default for " + name + ": " + value.value_or("null"));
      data.set(name, value);
    } else {
      textDebug("DSO keeps " + name + ": " + data[name].toText());
    }
  }
}

void DeviceStoreOutcomes::handleStartupMessage() const {
  // For an application id of "x" the key is "air.x_message".
  const std::string key = "air." + ALSettings::applicationId() + "_message";
  if (const rt::Value message = _store->data()[key]; !message.isNull()) {
    textDebug("Start-up message: " + message.toText());
    OverlayManager::instance().checkOverlaysWithGameLocation(message.toText());
    _store->data().set(key, "complete");
  }
  // Written after the message has been handled, so the test message is not used up now but waits
  // in the store for the next start.
  if (ALSettings::is("clr", "true"))
    _store->data().set(key, TEST_MESSAGE_LOCATION);
}

} // namespace shell
