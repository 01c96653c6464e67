#include "shell/device/referral_extension.hpp"

#include "runtime/core/descriptor.hpp"
#include "runtime/core/single.hpp"
#include "runtime/core/strings.hpp"
#include "runtime/io/url.hpp"
#include "shell/device/native_context.hpp"
#include "shell/device/referral_transmitter.hpp"

namespace shell {
namespace {

constexpr NativeContext CONTEXT(ReferralExtension::EXTENSION_ID);

struct Referrals {
  bool logEnabled = false;
  std::vector<std::string> log;
  std::vector<rt::Ref<ReferralTransmitter>> transmitters;
};

void transmit(ReferralTransmitter::Route route) {
  rt::single<Referrals>().transmitters.emplace_back(rt::make<ReferralTransmitter>(std::move(route)))->run();
}

} // namespace

void ReferralExtension::run(const std::string& context) {
  if (!CONTEXT)
    return;
  init();
  transmit({.destination = "zbq",
            .context = context,
            .endpoint = rt::joinUrl(rt::descriptor().service("gameData"), "/api/logInstall"),
            .expectedResponse = "true"});
  transmit({.destination = "appebee",
            .context = context,
            .endpoint = rt::joinUrl(rt::descriptor().service("appebee"),
                                    "/web_services/google_play_notification.php"),
            .tagFilter = "appebee"});
}

void ReferralExtension::init() {
  CONTEXT.tryCall("init");
}

std::string ReferralExtension::getReferralTag() {
  return CONTEXT.text("getReferralTag", "", "unknown(2)");
}

std::optional<rt::Record> ReferralExtension::getReferral() {
  if (!CONTEXT)
    return std::nullopt;
  try {
    const rt::Value pairs = CONTEXT.call("getReferral");
    rt::Record referral;
    for (std::size_t i = 0; i < pairs.list().size(); i += 2)
      referral.set(pairs[i].toText(), pairs[i + 1]);
    return referral;
  } catch (const std::exception&) {
    rt::rethrowIfFatal();
    return rt::Record{{"transmitted", "false"}};
  }
}

std::string ReferralExtension::getDeviceID() {
  return CONTEXT.text("getDeviceID", "x0000000-00000000", "x100000-00000000");
}

std::string ReferralExtension::getPackageName() {
  return CONTEXT.text("getPackageName", "unknown(1)", "unknown(2)");
}

void ReferralExtension::setLoggingEnabled(bool enabled) {
  rt::single<Referrals>().logEnabled = enabled;
  CONTEXT.tryCall("setLogging", {enabled});
}

void ReferralExtension::log(const std::vector<std::string>& parts) {
  if (Referrals& referrals = rt::single<Referrals>(); referrals.logEnabled)
    referrals.log.push_back(rt::join(parts, " "));
}

std::string ReferralExtension::getLog(std::size_t truncateTo) {
  auto& lines = rt::single<Referrals>().log;
  if (lines.size() > truncateTo)
    lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(truncateTo));
  return rt::join(lines, "\n");
}

} // namespace shell
