#include "shell/device/referral_transmitter.hpp"

#include "runtime/io/http.hpp"
#include "runtime/io/local_store.hpp"
#include "shell/device/referral_extension.hpp"

namespace shell {
namespace {

rt::LocalStore& transmissions() {
  return rt::LocalStore::open(".zbqtrans");
}

/// The receivers decode the named fields a second time, and expect these few marks to stay as they are.
std::string encodeComponent(std::string_view text) {
  std::string encoded;
  for (const char& c : text) {
    const std::string_view character(&c, 1);
    encoded += rt::contains("!*'()", character) ? std::string(character) : rt::percentEncode(character);
  }
  return encoded;
}

} // namespace

void ReferralTransmitter::run() {
  ReferralExtension::log({"Running transmitter for", _route.destination});
  if (transmissions().data()[_route.destination] == rt::Value(true))
    return ReferralExtension::log({"Already transmitted succesfully"});

  const std::string deviceId = ReferralExtension::getDeviceID();
  const std::string packageName = ReferralExtension::getPackageName();
  const rt::Record referral = ReferralExtension::getReferral().value_or(rt::Record());
  std::string tag = ReferralExtension::getReferralTag();
  if (tag == "null")
    tag.clear();
  if (!_route.tagFilter.empty() && tag != _route.tagFilter)
    return ReferralExtension::log(
        {"Referral tag mismatch:", tag, "vs", _route.tagFilter, "for", _route.destination});

  rt::Fields form{{"package_name", encodeComponent(packageName)},
                  {"device_id", encodeComponent(deviceId)},
                  {"referral_tag", encodeComponent(tag)},
                  {"referral_data", encodeComponent(referral["raw_referrer"].toText())},
                  {"context", encodeComponent(_route.context)}};
  for (const auto& [key, value] : referral)
    form.emplace_back("ref_" + key, value.toText());
  rt::fetch(this, rt::HttpRequest::postForm(_route.endpoint, form),
            [this](const rt::Result<rt::HttpResponse>& response) {
              if (response)
                onReply(response->body);
            });
}

void ReferralTransmitter::setTransmitted() const {
  transmissions().data().set(_route.destination, true);
  transmissions().flush();
}

void ReferralTransmitter::onReply(const std::string& text) const {
  if (!_route.expectedResponse.empty() && text != _route.expectedResponse)
    return ReferralExtension::log({"Bad return from server for", _route.destination});
  ReferralExtension::log({"Succesful storage for", _route.destination});
  setTransmitted();
}

} // namespace shell
