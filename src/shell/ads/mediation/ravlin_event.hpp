/*
 * Carries one report of the mediation library from `Ravlin` to whoever listens on its dispatcher.
 * `Ravlin::handleStatusEvent` builds the event straight from the status code and level, and
 * listeners subscribe by type string. No list filters the codes, so one without a constant here is
 * still dispatched under its own name.
 */
#pragma once

#include "runtime/core/event.hpp"

namespace shell {

/// A report of the mediation library: its status code is the type, its level the `param`.
class RavlinEvent final : public rt::Event {
public:
  // These texts are matched against the codes the extension sends, so they have to agree to the
  // letter; a changed text would leave its listeners silent without an error.
  static constexpr std::string_view RAVLIN_INTERSTITIAL_ADS_AVAILABLE = "onInterstitialAdsAvailable";
  static constexpr std::string_view RAVLIN_INTERSTITIAL_AD_DISMISSED = "onInterstitialAdDismissed";
  static constexpr std::string_view RAVLIN_INTERSTITIAL_AD_FAILED = "onInterstitialAdFailed";
  // Success, helper and neutral adverts have the same five outcomes, which lets
  // `RewardAdManagerRavlin::subscribe` treat the kinds alike.
  static constexpr std::string_view RAVLIN_SUCCESS_REWARDED_AD_READY = "onSuccessRewardedAdReady";
  static constexpr std::string_view RAVLIN_SUCCESS_REWARDED_AD_UNAVAILABLE = "onSuccessRewardedAdUnavailable";
  static constexpr std::string_view RAVLIN_SUCCESS_REWARDED_AD_DISMISSED = "onSuccessRewardedAdDismissed";
  static constexpr std::string_view RAVLIN_SUCCESS_REWARDED_AD_FAILED = "onSuccessRewardedAdFailed";
  static constexpr std::string_view RAVLIN_SUCCESS_REWARD_GRANTED = "onSuccessRewardGranted";
  static constexpr std::string_view RAVLIN_HELPER_REWARDED_AD_READY = "onHelperRewardedAdReady";
  static constexpr std::string_view RAVLIN_HELPER_REWARDED_AD_UNAVAILABLE = "onHelperRewardedAdUnavailable";
  static constexpr std::string_view RAVLIN_HELPER_REWARDED_AD_DISMISSED = "onHelperRewardedAdDismissed";
  static constexpr std::string_view RAVLIN_HELPER_REWARDED_AD_FAILED = "onHelperRewardedAdFailed";
  static constexpr std::string_view RAVLIN_HELPER_REWARD_GRANTED = "onHelperRewardGranted";
  static constexpr std::string_view RAVLIN_NEUTRAL_REWARDED_AD_READY = "onNeutralRewardedAdReady";
  static constexpr std::string_view RAVLIN_NEUTRAL_REWARDED_AD_UNAVAILABLE = "onNeutralRewardedAdUnavailable";
  static constexpr std::string_view RAVLIN_NEUTRAL_REWARDED_AD_DISMISSED = "onNeutralRewardedAdDismissed";
  static constexpr std::string_view RAVLIN_NEUTRAL_REWARDED_AD_FAILED = "onNeutralRewardedAdFailed";
  static constexpr std::string_view RAVLIN_NEUTRAL_REWARD_GRANTED = "onNeutralRewardGranted";
  static constexpr std::string_view RAVLIN_VIRTUAL_CURRENCY_GRANTED = "onVirtualCurrencyGranted";
  static constexpr std::string_view RAVLIN_MULTIPLAYER_GAME_STARTED = "onMultiplayerGameStarted";
  static constexpr std::string_view RAVLIN_MULTIPLAYER_GAME_ENDED = "onMultiplayerGameEnded";
  static constexpr std::string_view RAVLIN_COMMAND_RESULT_RECEIVED = "onCommandResultReceived";
  static constexpr std::string_view RAVLIN_SHOWMOREGAMES_DISMISSED = "onShowMoreGamesDismissed";

  // `Ravlin` leaves `bubbles` at false. The level is taken by value and moved in, so the event
  // owns its text.
  RavlinEvent(std::string_view type, std::string param, bool bubbles = false)
      : Event(type, bubbles), param(std::move(param)) {}

  /// The filter of a neutral advert that is ready or unavailable; the amount of currency granted.
  std::string param;
};

} // namespace shell
