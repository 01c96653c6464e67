/*
 * Wraps the HyprMX SDK and raises its news as events from two sources. Offer availability and
 * errors come as SDK statuses, while the outcome of a shown offer comes as the first argument of
 * an application invoke.
 */
#include "shell/ads/networks/hyprmx_extension.hpp"

#include "runtime/platform/application.hpp"

#include <algorithm>

namespace shell {

HyprMXExtension::HyprMXExtension() {
  for (const std::string_view code : {OFFERS_AVAILABLE, NO_OFFERS_AVAILABLE, ERROR})
    _sdk.on(*this, code, [this, code](const std::string&) { dispatch(code); });
  listen(rt::application(), rt::InvokeEvent::INVOKE, &HyprMXExtension::onInvoke);
}

void HyprMXExtension::init(const std::string& distributorId, const std::string& propertyId) {
  _sdk.call("initFunctionKey", {distributorId, propertyId});
}

void HyprMXExtension::overrideUserId(const std::string& userId) {
  _sdk.call("overrideFunctionKey", {userId});
}

void HyprMXExtension::prepare() {
  _sdk.call("prepareFunctionKey");
}

void HyprMXExtension::show() {
  _sdk.call("showFunctionKey");
  _showing = true;
}

void HyprMXExtension::onInvoke(const rt::InvokeEvent& event) {
  if (!_showing || event.arguments.empty())
    return;
  const std::string& outcome = event.arguments.front();
  if (outcome != OFFER_COMPLETED && std::ranges::find(REFUSALS, outcome) == REFUSALS.end())
    return;
  // Cleared before dispatching, so a listener may call `show` again. An unknown outcome returns
  // earlier and keeps waiting.
  _showing = false;
  dispatch(outcome);
}

} // namespace shell
