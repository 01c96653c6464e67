/*
 * Answers questions about installed packages from a list that the native tools supply. `has` reads
 * the list on the first question and searches the kept copy after that, until the header's
 * `forget` drops it.
 */
#include "shell/host/installed_packages.hpp"

#include "shell/device/wrapper_tools.hpp"
#include "shell/startup/debug_log.hpp"

#include <algorithm>

namespace shell {
namespace {

/// One of the maker's games was published under a misspelt id, and games ask for it by the right one.
constexpr std::string_view MISSPELT_ID = "air.com.quenvale.lanternkeper";
constexpr std::string_view CORRECT_ID = "air.com.quenvale.lanternkeeper";

bool holds(const std::vector<std::string>& ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

std::vector<std::string> readInstalled() {
  std::vector<std::string> ids;
  try {
    ids = WrapperTools::getInstalledPackageIDs().value_or(ids);
  } catch (const std::exception& error) {
    rt::rethrowIfFatal();
    textDebug(error.what());
  }
  if (ids.empty())
    textDebug("error getting package");
  // The right id is added beside the misspelt one, so a game finds the package under either.
  if (holds(ids, MISSPELT_ID))
    ids.emplace_back(CORRECT_ID);
  return ids;
}

} // namespace

bool InstalledPackages::has(const std::string& packageId) {
  // An empty result is kept too, so a failed read is not tried again with each question.
  if (!_installed)
    _installed = readInstalled();
  const auto& ids = _installed->empty() ? _fallback : *_installed;
  // Asking for "com.a.b" also finds "air.com.a.b".
  return holds(ids, packageId) || holds(ids, "air." + packageId);
}

std::vector<std::string> InstalledPackages::labels() {
  try {
    return WrapperTools::getInstalledPackageLabels().value_or(std::vector<std::string>());
  } catch (const std::exception&) {
    rt::rethrowIfFatal();
    return {};
  }
}

} // namespace shell
