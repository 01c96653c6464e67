#pragma once

#include "runtime/core/event.hpp"

#include <optional>
#include <vector>

namespace shell {

/// An installed package.
struct PackageInfo {
  static PackageInfo parseFromTabbedRow(std::string_view row);

  std::string packageId;
  std::optional<std::string> label;
};

/// The shell's own tools extension. Without it every operation does nothing or answers its fallback, and
/// unless noted a failing call is swallowed.
class WrapperTools final {
public:
  static constexpr std::string_view EXTENSION_ID = "com.tolvik.wrappertools";

  static void logDebug(std::string_view tag, std::string_view message);
  static void logError(std::string_view tag, std::string_view message);
  static void makeToast(std::string_view text);
  static void launchNabiStore(std::string_view appId);

  /// Passes on a failure.
  static std::string getLocaleCountry();
  /// A hash of the platform's device id, or of `uniqueId` where there is none.
  static std::string getDeviceID();
  /// The old name of `getDeviceID`.
  static std::string getAndroidID();

  /// These three answer nothing without the extension, and pass on a failure.
  static std::optional<std::vector<PackageInfo>> getInstalledPackages();
  static std::optional<std::vector<std::string>> getInstalledPackageIDs();
  static std::optional<std::vector<std::string>> getInstalledPackageLabels();

  static void initMouseEvents();
  /// -1 when it is not known.
  static double getMouseX();
  static double getMouseY();

  static void initGameCircle();
  static void submitGameCircleScore(std::string_view scoreboardId, int score, std::string_view userData);
  static void showGameCircleScoreboard(std::string_view scoreboardId);
  static void setGameCircleAchievementProgress(std::string_view achievementId, double progress);
  static void showGameCircleAchievements();

  static void initPocketChange(std::string_view appId);
  static void initPocketChangeInTestMode(std::string_view appId);
  static void showPocketChangeRewards();
  static void showPocketChangeShop();

  static void initChartBoost(std::string_view appId, std::string_view appSignature);
  static void chartBoostShowInterstitial(std::string_view name = "");
  static void chartBoostShowMoreApps();
  static void onStatus(const rt::StatusEvent& event);
};

} // namespace shell
