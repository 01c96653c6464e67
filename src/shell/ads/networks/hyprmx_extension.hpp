#pragma once

#include "shell/services/sdk.hpp"

#include <array>

namespace rt {
class InvokeEvent;
}

namespace shell {

/// The facade of the HyprMX extension. Whether an offer is available comes as a status event; how a shown
/// offer ended comes as a new invocation of the application. Both are raised here as plain events.
class HyprMXExtension final : public rt::EventDispatcher {
public:
  static constexpr std::string_view OFFERS_AVAILABLE = "offersAvailable";
  static constexpr std::string_view NO_OFFERS_AVAILABLE = "noOffersAvailable";
  static constexpr std::string_view ERROR = "error";
  static constexpr std::string_view NO_CONTENT_AVAILABLE = "onNoContentAvailable";
  static constexpr std::string_view OFFER_CANCELLED = "onOfferCancelled";
  static constexpr std::string_view OFFER_COMPLETED = "onOfferCompleted";
  static constexpr std::string_view USER_OPTED_OUT = "onUserOptedOut";
  static constexpr std::array REFUSALS{NO_CONTENT_AVAILABLE, OFFER_CANCELLED, USER_OPTED_OUT};

  /// Throws when the extension is absent.
  HyprMXExtension();

  void init(const std::string& distributorId, const std::string& propertyId);
  void overrideUserId(const std::string& userId);
  /// Asks whether an offer is available.
  void prepare();
  void show();

private:
  void onInvoke(const rt::InvokeEvent& event);

  Sdk _sdk = Sdk::require("com.zbq.HyprMX");
  /// Anything can invoke the application, so an outcome counts only once, while an offer is showing.
  bool _showing = false;
};

} // namespace shell
