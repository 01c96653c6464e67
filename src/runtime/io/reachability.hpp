#pragma once

#include "runtime/core/event_dispatcher.hpp"

namespace rt {

/// Watches whether a web address answers. It raises a `StatusEvent` on the first result, with the code
/// "Service.available" or "Service.unavailable", and again on every change.
class RT_API ReachabilityMonitor final : public EventDispatcher {
public:
  /// An empty address is never available. With an interval of 0 it asks once.
  explicit ReachabilityMonitor(std::string url, double pollSeconds = 0);

  void start();
  void stop();
  bool isAvailable() const { return _available.value_or(false); }

private:
  void probe();

  std::string _url;
  double _pollSeconds;
  std::optional<bool> _available;
  Task _next;
};

} // namespace rt
