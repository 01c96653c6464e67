#pragma once

#include "shell/ads/networks/sdk_network.hpp"

namespace shell {

/// The adapter of an interstitial network that needs no more than a few calls to start and to show.
class SimpleInterstitial final : public SdkNetwork {
public:
  struct Recipe {
    std::string_view networkName;
    std::string_view extensionId;
    void (*start)(const Sdk& sdk);
    const char* showCall;
    /// Where there is one, it is asked before every show, and false means a backup.
    const char* readyQuery = nullptr;
    /// Where there is one, the event that means a backup.
    const char* failureCode = nullptr;
    /// Where there is one, the network's own line in the debug log for a show.
    const char* showLine = nullptr;
  };

  explicit SimpleInterstitial(const Recipe& recipe)
      : SdkNetwork(recipe.networkName, recipe.extensionId), _recipe(recipe) {}

  void showAd(const std::string& location) override;

private:
  void setUp() override;

  Recipe _recipe;
};

extern const SimpleInterstitial::Recipe APP_SPONSOR_AD;
extern const SimpleInterstitial::Recipe APP_NEXT_AD;
extern const SimpleInterstitial::Recipe LOOP_ME_AD;
extern const SimpleInterstitial::Recipe AD_BUDIZ_AD;
extern const SimpleInterstitial::Recipe CHART_BOOST_AD;
extern const SimpleInterstitial::Recipe HEYZAP_AD;

} // namespace shell
