#pragma once

#include "shell/ads/ads_app.hpp"

#include <span>

namespace test {

inline constexpr const char* ADMOB = "brinmoor.adMob";
inline constexpr const char* HYPRMX = "com.zbq.HyprMX";
inline constexpr const char* MEDIABRIX = "brinmoor.mediaBrix";

/// What a network reports: a status event of its SDK, with the code "invoke" an invocation of the
/// application, or with "tap" a tap on the button of that name.
struct Report {
  std::string code;
  std::string level;
};

enum class Role { Interstitials, RewardedVideos, ByItself };

/// How an ad network behaves in one of its roles.
struct Network {
  std::string title;
  Role role = Role::Interstitials;
  std::string name;
  Settings settings;
  /// Empty for a network that needs none.
  std::string extension;
  /// How the log names it when its extension is absent.
  std::string setUpError;
  Texts startCalls;
  /// What makes it ready, and what it then calls to show.
  std::vector<Report> readiness;
  Texts showCalls;
  /// It fails by these reports, or by saying no to every question; some never do.
  std::vector<Report> failure;
  bool failsBySayingNo = false;
  /// Only for rewarded videos.
  std::vector<Report> success;
};

void PrintTo(const Network& network, std::ostream* out);

std::span<const Network> allNetworks();
Network networkCalled(std::string_view title);

/// A launched application with one network's SDK, which says yes to every question until it is told
/// otherwise.
class WithSdk final : public AdsApp {
public:
  explicit WithSdk(const Network& network, const std::string& advertisingId = "ad-id");

  void report(const std::vector<Report>& reports);
  /// Takes the offer, and leaves only the start of the video in the outbox.
  void startVideo(const std::string& type = "achievement");

  Texts sdkCalls() const { return callsOf(_extension); }
  /// How often the outbox shows the interstitial manager being asked for a backup.
  std::ptrdiff_t backups() const;

  bool saysYes = true;

private:
  rt::Value answerCall(const std::string& name, const rt::List& arguments) const;

  std::string _extension;
};

} // namespace test
