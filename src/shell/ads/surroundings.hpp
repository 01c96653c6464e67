#pragma once

#include "shell/ads/ad_managers.hpp"
#include "shell/host/protocol.hpp"
#include "shell/settings/al_settings.hpp"
#include "shell/startup/debug_log.hpp"

/// Short ways to what managers and adapters keep asking of the rest of the shell.
namespace shell {

/// These throw when the managers could not be made.
IInterstitialAdManager& interstitialAdManager();
IRewardAdManager& rewardAdManager();

/// Empty when absent.
std::string setting(std::string_view key);
std::string subSetting(std::string_view key, std::string_view name);

void notifyGame(std::string_view message);

void trackEvent(const std::string& name);
/// Records a step of an offer twice: under its network, and under its type and its network.
void trackRewardStep(const std::string& step, const std::string& videoType, const std::string& network);

} // namespace shell
