#pragma once

#include <optional>
#include <string>
#include <vector>

namespace shell {

/// Answers which packages the device has, from a list that is read once and kept until `forget`.
class InstalledPackages final {
public:
  /// Also finds the package under the prefix "air.".
  bool has(const std::string& packageId);
  /// The packages' display names, read afresh; none when that fails.
  static std::vector<std::string> labels();
  void forget() { _installed.reset(); }
  /// Adds to the list that stands in where the device gives none.
  void addFake(std::string packageId) { _fallback.push_back(std::move(packageId)); }

private:
  /// Empty when the device gave none.
  std::optional<std::vector<std::string>> _installed;
  std::vector<std::string> _fallback{"empty"};
};

} // namespace shell
