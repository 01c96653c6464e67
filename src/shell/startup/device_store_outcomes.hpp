#pragma once

#include "runtime/core/object.hpp"

namespace shell {

class DeviceSharedObject;
class GameWrapper;

/// What the start-up does when the device store has answered or has gone offline: the defaults of the
/// setting `dso`, the start-up message, and word to the game host.
class DeviceStoreOutcomes final : public rt::Object {
public:
  explicit DeviceStoreOutcomes(DeviceSharedObject& store);

  /// The overlays and the game host exist now. An outcome that came earlier has waited for them.
  void shellIsReady(GameWrapper& gameWrapper);

private:
  void dsoReady();
  void dsoOffline();
  void whenShellIsReady(std::function<void()> step);
  void applyDefaults() const;
  void handleStartupMessage() const;

  rt::Weak<DeviceSharedObject> _store;
  rt::Weak<GameWrapper> _gameWrapper;
  std::vector<std::function<void()>> _waiting;
};

} // namespace shell
