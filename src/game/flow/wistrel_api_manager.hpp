#pragma once

#include "runtime/core/single.hpp"

namespace game {

/// The bridge to the host: it turns the host's messages into events on the bus, asks for an interstitial
/// after every scene end and time-out, and offers the rewarded videos.
class WistrelAPIManager final : public rt::Object {
public:
  static constexpr std::string_view GAME_ID = "com.wistrel.larkspire";

  static WistrelAPIManager& instance() { return rt::single<WistrelAPIManager>(); }

  void init();

  /// For a free mission star, for more time, and for a point's third star.
  bool isStandardRewardVideoAvailable() const;
  bool isHelpRewardVideoAvailable() const;
  bool isAchievementRewardVideoAvailable() const;
  /// Asks for the video whose availability was queried last.
  void RequestRewardedVideo() const;
  void show3rdPartyAd() const;
  /// The host knows of the pauses that it causes, and needs no word of the others.
  void gamePause() const {}
  void gameResumed() const {}

  /// Whether the host has paused the game and has yet to resume it.
  bool isHostPaused() const { return _hostPaused; }

private:
  friend struct rt::Factory;
  WistrelAPIManager() = default;

  void onHostPausing();
  void onHostResumed();

  bool _hostPaused = false;
};

} // namespace game
