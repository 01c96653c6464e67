#pragma once

#include "play/player.hpp"

namespace test {

/// A shipped descriptor, perhaps with advert networks added, and stand-ins for their extensions.
struct Build {
  struct Network {
    std::string extension;
    rt::Record answers;
    /// What it may report at any time: codes and levels.
    std::vector<std::pair<std::string, std::string>> events;
  };

  std::string name;
  std::string descriptor;
  std::map<std::string, std::string> addedSettings;
  std::vector<Network> networks;

  std::string descriptorText() const;
  void installNetworks(TestApp& app) const;
  /// Has every network report that it is ready, which ends its retries.
  void calmNetworks(TestApp& app) const;
};

const std::vector<Build>& builds();
void PrintTo(const Build& build, std::ostream* out);

} // namespace test
