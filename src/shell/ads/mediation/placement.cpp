/*
 * Holds the fixed table that ties a reward type to the mediation library's calls, event names and
 * analytics labels. Callers look up a row by type, or walk all rows, and then work through its
 * member pointers, so they need no branch for each placement.
 */
#include "shell/ads/mediation/placement.hpp"

#include "shell/ads/mediation/ravlin_event.hpp"

#include <algorithm>

namespace shell {
namespace {

// A row's calls and events must belong to the same placement, since callers take them together.
// The two labels differ only for help, which is "helper" when a reward is granted and "help"
// otherwise.
constexpr Placement PLACEMENTS[] = {
    {.videoType = REWARD_VIDEO_ACHIEVEMENT,
     .tag = "success",
     .networkName = &Ravlin::getSuccessAdNetworkName,
     .providesGUI = &Ravlin::doesSuccessAdProvideGUI,
     .show = &Ravlin::showSuccessAd,
     .events = {RavlinEvent::RAVLIN_SUCCESS_REWARDED_AD_READY,
                RavlinEvent::RAVLIN_SUCCESS_REWARDED_AD_UNAVAILABLE,
                RavlinEvent::RAVLIN_SUCCESS_REWARDED_AD_DISMISSED,
                RavlinEvent::RAVLIN_SUCCESS_REWARDED_AD_FAILED, RavlinEvent::RAVLIN_SUCCESS_REWARD_GRANTED},
     .grantedLabel = "achieve",
     .label = "achieve"},
    {.videoType = REWARD_VIDEO_HELP,
     .tag = "helper",
     .networkName = &Ravlin::getHelperAdNetworkName,
     .providesGUI = &Ravlin::doesHelperAdProvideGUI,
     .show = &Ravlin::showHelperAd,
     .events = {RavlinEvent::RAVLIN_HELPER_REWARDED_AD_READY,
                RavlinEvent::RAVLIN_HELPER_REWARDED_AD_UNAVAILABLE,
                RavlinEvent::RAVLIN_HELPER_REWARDED_AD_DISMISSED,
                RavlinEvent::RAVLIN_HELPER_REWARDED_AD_FAILED, RavlinEvent::RAVLIN_HELPER_REWARD_GRANTED},
     .grantedLabel = "helper",
     .label = "help"},
    {.videoType = REWARD_VIDEO_STANDARD,
     .tag = "neutral",
     .networkName = &Ravlin::getNeutralAdNetworkName,
     .providesGUI = &Ravlin::doesNeutralAdProvideGUI,
     .show = &Ravlin::showNeutralAd,
     .events = {RavlinEvent::RAVLIN_NEUTRAL_REWARDED_AD_READY,
                RavlinEvent::RAVLIN_NEUTRAL_REWARDED_AD_UNAVAILABLE,
                RavlinEvent::RAVLIN_NEUTRAL_REWARDED_AD_DISMISSED,
                RavlinEvent::RAVLIN_NEUTRAL_REWARDED_AD_FAILED, RavlinEvent::RAVLIN_NEUTRAL_REWARD_GRANTED},
     .grantedLabel = "standard",
     .label = "standard"},
};

} // namespace

// The table is static, so the span and the pointers from `find` stay valid for the whole run.
std::span<const Placement> Placement::all() {
  return PLACEMENTS;
}

const Placement* Placement::find(std::string_view videoType) {
  // Compares the text of the types. The help type passes the first row and stops at the second; an
  // unknown type reaches the end, which becomes null.
  const Placement* found = std::ranges::find(PLACEMENTS, videoType, &Placement::videoType);
  return found == std::end(PLACEMENTS) ? nullptr : found;
}

} // namespace shell
