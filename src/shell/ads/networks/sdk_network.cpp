/*
 * Gives every SDK adapter a debug log of its status codes from construction on, and a support
 * check that only answers and logs, leaving the consequences to the caller.
 */
#include "shell/ads/networks/sdk_network.hpp"

#include "shell/ads/surroundings.hpp"

namespace shell {

SdkNetwork::SdkNetwork(std::string_view networkName, Sdk sdk)
    : AdNetworkBase(networkName), _sdk(std::move(sdk)) {
  // Without the level, which may identify the player.
  _sdk.onEveryStatus(
      *this, [this](const rt::StatusEvent& event) { textDebug(this->networkName() + ": " + event.code); });
}

bool SdkNetwork::checkSupport() const {
  const bool supported = _sdk.call("isSupported").toBool();
  if (!supported)
    textDebug(networkName() + " is not supported.");
  return supported;
}

} // namespace shell
