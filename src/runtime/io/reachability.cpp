/*
 * Asks one address, repeatedly if given an interval, and raises an event when the outcome changes;
 * `_next` holds the request or the wait that follows it.
 */
#include "runtime/io/reachability.hpp"

#include "runtime/io/http.hpp"

namespace rt {

ReachabilityMonitor::ReachabilityMonitor(std::string url, double pollSeconds)
    : _url(std::move(url)), _pollSeconds(pollSeconds) {}

void ReachabilityMonitor::start() {
  stop();
  probe();
}

void ReachabilityMonitor::stop() {
  _next.cancel();
}

void ReachabilityMonitor::probe() {
  _next = fetch(this, HttpRequest::get(_url), [this](const Result<HttpResponse>& reply) {
    // Set before the event goes out, so a handler that calls `stop` cancels this wait too.
    if (_pollSeconds > 0)
      _next = after(_pollSeconds, &ReachabilityMonitor::probe);
    const bool answered = static_cast<bool>(reply);
    if (std::exchange(_available, answered) != answered)
      dispatch(StatusEvent(answered ? "Service.available" : "Service.unavailable", "status"));
  });
}

} // namespace rt
