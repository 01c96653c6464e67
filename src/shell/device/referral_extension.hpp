#pragma once

#include "runtime/core/value.hpp"

namespace shell {

/// Tells where the installation came from, and reports that to those who want to know. Each question has a
/// fixed answer for an absent extension and another for one that fails.
class ReferralExtension final {
public:
  static constexpr std::string_view EXTENSION_ID = "com.zbq.extensions.referral";

  /// Reports to each destination that has not yet accepted a report. Without the extension it does nothing.
  static void run(const std::string& context = "unknown");
  static void init();

  static std::string getReferralTag();
  /// Nothing when the extension is absent.
  static std::optional<rt::Record> getReferral();
  static std::string getDeviceID();
  static std::string getPackageName();

  /// The facade's own log, which keeps nothing until it is enabled.
  static void setLoggingEnabled(bool enabled);
  static void log(const std::vector<std::string>& parts);
  /// Drops all but the latest lines, and answers those.
  static std::string getLog(std::size_t truncateTo = 100);
};

} // namespace shell
