#pragma once

#include "runtime/core/object.hpp"

namespace shell {

/// Reports the install referral to one destination, at every start until that has accepted it.
class ReferralTransmitter final : public rt::Object {
public:
  struct Route {
    /// Also the key under which an accepted report is remembered.
    std::string destination;
    std::string context;
    std::string endpoint;
    /// The reply that counts as accepted; empty for any.
    std::string expectedResponse;
    /// Only installs with this referral tag are reported; empty for all.
    std::string tagFilter;
  };

  explicit ReferralTransmitter(Route route) : _route(std::move(route)) {}

  void run();
  void setTransmitted() const;

private:
  void onReply(const std::string& text) const;

  Route _route;
};

} // namespace shell
