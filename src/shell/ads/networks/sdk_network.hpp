#pragma once

#include "shell/ads/ad_network_base.hpp"
#include "shell/services/sdk.hpp"

namespace shell {

/// An adapter whose network is an SDK behind an extension. docs/descriptor.md lists their calls and events.
class SdkNetwork : public AdNetworkBase {
protected:
  /// Throws when the extension is absent.
  SdkNetwork(std::string_view networkName, std::string_view extensionId)
      : SdkNetwork(networkName, Sdk::require(extensionId)) {}

  const Sdk& sdk() const { return _sdk; }
  /// Asks whether the SDK works on this device, and logs when it does not.
  bool checkSupport() const;

  /// The handler takes the event's level, or nothing.
  template <class Handler>
  void on(std::string_view code, Handler handler) {
    _sdk.on(*this, code, [call = bound(std::move(handler))](const std::string& level) {
      if constexpr (std::is_invocable_v<decltype(call)>)
        call();
      else
        call(level);
    });
  }

private:
  SdkNetwork(std::string_view networkName, Sdk sdk);

  Sdk _sdk;
};

} // namespace shell
