#pragma once

#include "shell/ads/ad_managers.hpp"
#include "shell/ads/mediation/ravlin.hpp"

#include <span>

namespace shell {

/// One of the mediation library's three places for rewarded videos, and the reward type that it serves.
struct Placement {
  static constexpr const char* FIRST_NEUTRAL = "firstNeutral";
  static constexpr const char* SECOND_NEUTRAL = "secondNeutral";

  static std::span<const Placement> all();
  /// Null for a type that no placement serves.
  static const Placement* find(std::string_view videoType);

  /// Only the neutral placement has named filters, and a video ready for each of two.
  bool isNeutral() const { return videoType == REWARD_VIDEO_STANDARD; }
  /// The filter that is meant when the game names none.
  FilterName defaultFilter() const { return isNeutral() ? FilterName(FIRST_NEUTRAL) : std::nullopt; }

  std::string_view videoType;
  const char* tag;

  Ravlin::Text (Ravlin::*networkName)(Ravlin::Text filter);
  bool (Ravlin::*providesGUI)(Ravlin::Text filter);
  void (Ravlin::*show)(Ravlin::Text tag, Ravlin::Text filter);

  struct {
    std::string_view ready;
    std::string_view unavailable;
    std::string_view dismissed;
    std::string_view failed;
    std::string_view granted;
  } events;

  /// How analytics events name it when a reward is granted, and otherwise.
  const char* grantedLabel;
  const char* label;
};

} // namespace shell
