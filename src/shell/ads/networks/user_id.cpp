/*
 * Turns a request for the advertising identifier into a single call of `done` with a usable user
 * id.
 */
#include "shell/ads/networks/user_id.hpp"

#include "shell/ads/networks/interstitial_networks.hpp"
#include "shell/device/zudi.hpp"

namespace shell {

void requestUserId(rt::Object& owner, std::function<void(const std::string&)> done) {
  const Sdk adMob = Sdk::require(AdMobAd::EXTENSION_ID);
  // Every adapter that asks hears every answer.
  adMob.on(owner, "advertisingId", [done = std::move(done), answered = false](const std::string& id) mutable {
    // The flag lives in the mutable lambda, so each request keeps its own. An empty or "limited"
    // answer also counts as the first.
    if (!std::exchange(answered, true))
      done(id.empty() || id == "limited" ? ZUDI::getPackageName() + "::" + ZUDI::getZUDI() : id);
  });
  adMob.call("requestAdvertisingId");
}

} // namespace shell
