/*
 * Names a platform by using its enumerator's number as an index.
 */
#include "shell/store/platform_type.hpp"

#include <array>

namespace shell {

std::string platformToString(PlatformType platform) {
  // The order must follow PlatformType: DESKTOP is 2 and finds "desktop". A negative number
  // converts to a huge index and gives "unknown".
  static constexpr std::array NAMES{"nook",       "amazon",  "desktop",    "samsung", "appworld", "nabi",
                                    "googleplay", "ark",     "snappcloud", "ios",     "meep",     "mobiroo",
                                    "tstore",     "synapsy", "appebee",    "mobile8", "opera"};
  const auto index = static_cast<std::size_t>(platform);
  return index < NAMES.size() ? NAMES[index] : "unknown";
}

} // namespace shell
