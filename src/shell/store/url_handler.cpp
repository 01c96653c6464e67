/*
 * Splits links at their scheme and routes them. The device handlers compare the scheme with the
 * one they treat specially and leave other links to the platform, which the standard handler uses
 * for every link.
 */
#include "shell/store/url_handler.hpp"

#include "runtime/platform/application.hpp"
#include "shell/device/android_os.hpp"
#include "shell/device/wrapper_tools.hpp"
#include "shell/services/qv_game_data_api.hpp"
#include "shell/startup/debug_log.hpp"

namespace shell {
namespace {

constexpr std::string_view SCHEME_END = "://";

// Logs the part after the scheme, so links that differ only in scheme are recorded alike.
void recordLink(const SimpleURL& url) {
  QVGameDataAPI::instance().logStat(QVGameDataAPI::STAT_HANDLE_URL, url.rest);
}

/// The application refuses what the system must not open, such as a local file.
void openWithPlatform(const SimpleURL& url) {
  rt::application().openLink(url.toString());
}

} // namespace

SimpleURL SimpleURL::parseString(std::string_view text) {
  const auto at = text.find(SCHEME_END);
  if (at == text.npos)
    return {std::nullopt, std::string(text)};
  return {std::string(text.substr(0, at)), std::string(text.substr(at + SCHEME_END.size()))};
}

// An empty scheme differs from an absent one: "://x" regains its separator, while "x" stays bare.
std::string SimpleURL::toString() const {
  return protocol ? *protocol + std::string(SCHEME_END) + rest : rest;
}

void StandardURLHandler::handleURL(const SimpleURL& url) {
  recordLink(url);
  openWithPlatform(url);
}

void NookURLHandler::handleURL(const SimpleURL& url) {
  recordLink(url);
  // An absent protocol is unequal to any text, so a link without a scheme also goes to the
  // platform.
  if (url.protocol != "nookdetails")
    return openWithPlatform(url);
  // The shop receives the rest without its scheme, unlike AndroidOS::launchViewIntent below, which
  // gets the whole link.
  NativeContext(EXTENSION_ID).tryCall("showShopPage", {url.rest});
}

void NabiURLHandler::handleURL(const SimpleURL& url) {
  recordLink(url);
  if (url.protocol != "nabidetails")
    return openWithPlatform(url);
  textDebug("opening package:" + url.rest);
  WrapperTools::launchNabiStore(url.rest);
}

void SnappCloudURLHandler::handleURL(const SimpleURL& url) {
  if (url.protocol != "appplace")
    return openWithPlatform(url);
  AndroidOS::launchViewIntent(url.toString());
  textDebug(url.toString());
}

void iOSURLHandler::handleURL(const SimpleURL& url) {
  if (url.protocol != "something")
    openWithPlatform(url);
}

} // namespace shell
