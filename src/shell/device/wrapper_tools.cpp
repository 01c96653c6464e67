#include "shell/device/wrapper_tools.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/single.hpp"
#include "runtime/core/strings.hpp"
#include "shell/device/native_context.hpp"
#include "shell/device/unique_id.hpp"

#include <fmt/core.h>

#include <array>

namespace shell {
namespace {

constexpr NativeContext CONTEXT(WrapperTools::EXTENSION_ID);
constexpr std::size_t SHORTEST_PACKAGE_ROW = 10;

/// The code of each GameCircle event, and the start of its log line.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> GAME_CIRCLE_EVENTS{{
    {"qvGameCircleInitError", "GameCircle Init Error Event: "},
    {"qvGameCircleReady", "GameCircle Ready Event: "},
    {"qvScoreSubmitError", "GameCircle Score Submit Error Event: "},
    {"qvScoreSubmit", "GameCircle Score Submit Event: "},
}};

/// Owns the listeners on the extension, each of which is there once however often it is asked for.
struct Listeners final : rt::Object {
  static void add(void (Listeners::*handler)(const rt::StatusEvent&)) {
    if (CONTEXT)
      rt::single<Listeners>().listen(CONTEXT.extension(), rt::StatusEvent::STATUS, handler);
  }

  void onStatus(const rt::StatusEvent& event) { WrapperTools::onStatus(event); }

  void onGameCircle(const rt::StatusEvent& event) {
    for (const auto& [code, text] : GAME_CIRCLE_EVENTS)
      if (event.code == code)
        WrapperTools::logDebug("WrapperToolsLib", fmt::format("{}[{} {}]", text, event.code, event.level));
  }
};

void tracedCall(const std::string& name, const rt::List& arguments = {}) {
  if (CONTEXT)
    rt::trace("[WrapperTools] Call " + name);
  CONTEXT.tryCall(name, arguments);
}

double coordinate(const std::string& name) {
  const rt::Value result = CONTEXT.tryCall(name);
  return result.isNumber() ? result.toNumber() : -1;
}

} // namespace

PackageInfo PackageInfo::parseFromTabbedRow(std::string_view row) {
  const auto parts = rt::split(row, "\t");
  return {parts[0], parts.size() > 1 ? std::optional(parts[1]) : std::nullopt};
}

void WrapperTools::logDebug(std::string_view tag, std::string_view message) {
  CONTEXT.tryCall("logDebug", {tag, message});
}

void WrapperTools::logError(std::string_view tag, std::string_view message) {
  CONTEXT.tryCall("logError", {tag, message});
}

void WrapperTools::makeToast(std::string_view text) {
  tracedCall("makeToast", {text});
}

void WrapperTools::launchNabiStore(std::string_view appId) {
  tracedCall("launchNabiStore", {appId});
}

std::string WrapperTools::getLocaleCountry() {
  return CONTEXT ? CONTEXT.call("getLocaleCountry").toText() : "";
}

std::string WrapperTools::getDeviceID() {
  const rt::Value id = CONTEXT.tryCall("getAndroidID");
  return hashDeviceId(id.isText() ? id.toText() : uniqueId(rt::application().networkInterfaces()));
}

std::string WrapperTools::getAndroidID() {
  rt::trace("getAndroidID has been deprecated, please use getDeviceID instead.");
  return getDeviceID();
}

std::optional<std::vector<PackageInfo>> WrapperTools::getInstalledPackages() {
  if (!CONTEXT)
    return std::nullopt;
  std::vector<PackageInfo> packages;
  for (const std::string& row : rt::split(CONTEXT.call("getInstalledPackages").toText(), "\n"))
    if (row.size() >= SHORTEST_PACKAGE_ROW)
      packages.push_back(PackageInfo::parseFromTabbedRow(row));
  return packages;
}

std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageIDs() {
  const auto packages = getInstalledPackages();
  if (!packages)
    return std::nullopt;
  std::vector<std::string> ids;
  for (const PackageInfo& package : *packages)
    ids.push_back(package.packageId);
  return ids;
}

std::optional<std::vector<std::string>> WrapperTools::getInstalledPackageLabels() {
  const auto packages = getInstalledPackages();
  if (!packages)
    return std::nullopt;
  std::vector<std::string> labels;
  for (const PackageInfo& package : *packages)
    if (package.label && !package.label->empty())
      labels.push_back(*package.label);
  return labels;
}

void WrapperTools::initMouseEvents() {
  tracedCall("initMouseEvents");
}

double WrapperTools::getMouseX() {
  return coordinate("getMouseX");
}

double WrapperTools::getMouseY() {
  return coordinate("getMouseY");
}

void WrapperTools::initGameCircle() {
  Listeners::add(&Listeners::onGameCircle);
  tracedCall("initGameCircle");
}

void WrapperTools::submitGameCircleScore(std::string_view scoreboardId, int score,
                                         std::string_view userData) {
  tracedCall("submitGameCircleScore", {scoreboardId, score, userData});
}

void WrapperTools::showGameCircleScoreboard(std::string_view scoreboardId) {
  tracedCall("showGameCircleScoreboard", {scoreboardId});
}

void WrapperTools::setGameCircleAchievementProgress(std::string_view achievementId, double progress) {
  tracedCall("setGameCircleAchievementProgress", {achievementId, progress});
}

void WrapperTools::showGameCircleAchievements() {
  tracedCall("showGameCircleAchievements");
}

void WrapperTools::initPocketChange(std::string_view appId) {
  tracedCall("initPocketChange", {appId});
}

void WrapperTools::initPocketChangeInTestMode(std::string_view appId) {
  tracedCall("initPocketChangeInTestMode", {appId});
}

void WrapperTools::showPocketChangeRewards() {
  tracedCall("showPocketChangeRewards");
}

void WrapperTools::showPocketChangeShop() {
  tracedCall("showPocketChangeShop");
}

void WrapperTools::initChartBoost(std::string_view appId, std::string_view appSignature) {
  Listeners::add(&Listeners::onStatus);
  tracedCall("initChartBoost", {appId, appSignature});
}

void WrapperTools::chartBoostShowInterstitial(std::string_view name) {
  logDebug("WrapperTools", "chartBoostShowInterstitial");
  try {
    CONTEXT.call("chartBoostShowInterstitial", name.empty() ? rt::List() : rt::List{name});
  } catch (const std::exception&) {
    rt::rethrowIfFatal();
    logDebug("WrapperTools", "chartBoostShowInterstitial Error");
  }
}

void WrapperTools::chartBoostShowMoreApps() {
  tracedCall("chartBoostShowMoreApps");
}

void WrapperTools::onStatus(const rt::StatusEvent& event) {
  logDebug("EVENT", event.code);
}

} // namespace shell
