/*
 * Gives the shell typed methods for the extension's functions and turns their answers back into
 * C++ types. The operations end in the private `call`, which wraps the arguments and hands them to
 * the SDK handle. Reports travel the other way, from the SDK through `handleStatusEvent` to the
 * one dispatcher held here. The object is a singleton that starts the extension when it is built,
 * so a caller needs only `getInstance` and, to hear reports, `setEventDispatcher`.
 */
#pragma once

#include "runtime/core/single.hpp"
#include "shell/services/sdk.hpp"

namespace shell {

/// The facade of the distributor's mediation library. Each operation is one call of the extension, of the
/// same name and with the same arguments; what that call throws is passed on.
class Ravlin final : public rt::Object {
public:
  static constexpr std::string_view EXTENSION_ID = "com.zbq.airconnector";

  /// The library tells an absent text from an empty one.
  using Text = std::optional<std::string>;

  /// Throws when the library is absent.
  static Ravlin& getInstance() { return rt::single<Ravlin>(); }

  /// Where the library's reports are raised as `RavlinEvent`s; until there is one, they are dropped.
  void setEventDispatcher(rt::Ref<rt::EventDispatcher> dispatcher) {
    // Only one dispatcher is held: a second call replaces the first, and a null one stops the
    // forwarding, since each report looks at this field when it arrives.
    _eventDispatcher = std::move(dispatcher);
  }

  // `__func__` is the enclosing method's own name, so renaming a method also changes which
  // extension function it calls. The call has to sit directly in the method's body: inside a
  // lambda, `__func__` would be `operator()`.
  void showInterstitialAd() { call(__func__); }

  void setSuccessAdsVars(Text network, Text json) { call(__func__, network, json); }
  void setHelperAdsVars(Text network, Text json) { call(__func__, network, json); }
  void setNeutralAdsVars(Text network, Text json) { call(__func__, network, json); }

  void loadSuccessAd(Text achievement, Text reward, bool useGameGUI) {
    call(__func__, achievement, reward, useGameGUI);
  }
  void showSuccessAd(Text tag, Text filter) { call(__func__, tag, filter); }
  void loadHelperAd(Text caption, Text enticement, Text reward, Text button, bool useGameGUI) {
    call(__func__, caption, enticement, reward, button, useGameGUI);
  }
  void showHelperAd(Text tag, Text filter) { call(__func__, tag, filter); }
  void loadNeutralAd(Text caption, Text body, bool useGameGUI) { call(__func__, caption, body, useGameGUI); }
  void showNeutralAd(Text tag, Text filter) { call(__func__, tag, filter); }

  // `RewardAdManagerRavlin` passes no filter name for success and helper adverts, just keywords.
  // For neutral ones it names the filter, which keeps its two sets of keywords apart.
  void filterSuccessAds(Text filter, Text keywords) { call(__func__, filter, keywords); }
  void filterHelperAds(Text filter, Text keywords) { call(__func__, filter, keywords); }
  void filterNeutralAds(Text filter, Text keywords) { call(__func__, filter, keywords); }

  // A missing name stays `std::nullopt` here; `RewardAdManagerRavlin` spells it "null" in its
  // analytics.
  Text getSuccessAdNetworkName(Text filter) { return call(__func__, filter).as<Text>(); }
  Text getSuccessAdNetworkType(Text filter) { return call(__func__, filter).as<Text>(); }
  Text getSuccessAdNetworkTags(Text filter) { return call(__func__, filter).as<Text>(); }
  bool doesSuccessAdProvideGUI(Text filter) { return call(__func__, filter).toBool(); }
  Text getHelperAdNetworkName(Text filter) { return call(__func__, filter).as<Text>(); }
  Text getHelperAdNetworkType(Text filter) { return call(__func__, filter).as<Text>(); }
  Text getHelperAdNetworkTags(Text filter) { return call(__func__, filter).as<Text>(); }
  bool doesHelperAdProvideGUI(Text filter) { return call(__func__, filter).toBool(); }
  Text getNeutralAdNetworkName(Text filter) { return call(__func__, filter).as<Text>(); }
  Text getNeutralAdNetworkType(Text filter) { return call(__func__, filter).as<Text>(); }
  Text getNeutralAdNetworkTags(Text filter) { return call(__func__, filter).as<Text>(); }
  bool doesNeutralAdProvideGUI(Text filter) { return call(__func__, filter).toBool(); }

  void reportAchievement(Text achievement) { call(__func__, achievement); }
  void promptIncentive(Text incentive, Text text) { call(__func__, incentive, text); }
  bool isIncentiveRewardGranted(Text incentive) { return call(__func__, incentive).toBool(); }
  void reportPurchase(Text product, double price) { call(__func__, product, price); }
  void reportAttribution(Text vendor, Text userType) { call(__func__, vendor, userType); }

  void showMoreGames() { call(__func__); }
  void showNewsletter() { call(__func__); }
  void showPromotion() { call(__func__); }
  void suspendAdsForHours(int hours) { call(__func__, hours); }

  void enableLocalNotification(Text message) { call(__func__, message); }
  // Has a name of its own instead of being an overload: `__func__` holds no parameter types, so an
  // overload would call the same extension function as `enableLocalNotification`.
  void enableLocalNotificationWithDelay(Text title, Text message, int seconds) {
    call(__func__, title, message, seconds);
  }
  void disableLocalNotification() { call(__func__); }
  bool arePushNotificationsAvailable() { return call(__func__).toBool(); }
  void setPushNotificationsChannel(Text channel) { call(__func__, channel); }
  void enablePushNotifications() { call(__func__); }
  void disablePushNotifications() { call(__func__); }
  bool arePushNotificationsEnabled() { return call(__func__).toBool(); }

  void enterGameScreen(Text screen, bool allowOverlays) { call(__func__, screen, allowOverlays); }
  void leaveGameScreen() { call(__func__); }
  void reportGameEvent(Text event) { call(__func__, event); }
  void reportGameEventWithValue(Text event, Text valueName, int value) {
    call(__func__, event, valueName, value);
  }

  void showMultiplayerWall() { call(__func__); }
  void updateMultiplayerScore(int score) { call(__func__, score); }
  void completeMultiplayerGame(int score) { call(__func__, score); }
  void cancelMultiplayerGame() { call(__func__); }

  void setSuccessAdsAutoMode(Text achievement, Text reward, bool useGameGUI) {
    call(__func__, achievement, reward, useGameGUI);
  }
  void setHelperAdsAutoMode(Text caption, Text enticement, Text reward, Text button, bool useGameGUI) {
    call(__func__, caption, enticement, reward, button, useGameGUI);
  }
  void setNeutralAdsAutoMode(Text caption, Text body, bool useGameGUI) {
    call(__func__, caption, body, useGameGUI);
  }
  // `RewardAdManagerRavlin` calls this at the end of its setup, after the filters and auto modes
  // of the included kinds.
  void rewardedAdSetupComplete() { call(__func__); }

  bool isAdOverlayReady() { return call(__func__).toBool(); }
  /// The corners are fractions of the screen's width and height.
  void showAdOverlay(double x1, double y1, double x2, double y2, int animationMs, bool showDebugRect) {
    call(__func__, x1, y1, x2, y2, animationMs, showDebugRect);
  }
  void advanceAdOverlay() { call(__func__); }
  void hideAdOverlay(int animationMs) { call(__func__, animationMs); }

  bool isOfferwallReady() { return call(__func__).toBool(); }
  void showOfferwall() { call(__func__); }
  bool isSpecialOfferReady() { return call(__func__).toBool(); }
  void showSpecialOffer(Text grantedReward) { call(__func__, grantedReward); }

  void executeCommand(Text command, Text parameters) { call(__func__, command, parameters); }
  void logMessage(Text module, Text message) { call(__func__, module, message); }
  // Goes through `textOnly`, so an answer of another type becomes an absent text instead of being
  // converted.
  Text getMarket() { return textOnly(call(__func__)); }
  Text getAppVersionName() { return textOnly(call(__func__)); }
  // An answer that is not a whole number gives 0, which a caller can't tell from a real 0.
  int getAppVersionCode() { return wholeNumberOnly(call(__func__)); }

private:
  // The constructor is private, and this lets the runtime's factory reach it.
  friend struct rt::Factory;
  Ravlin();

  static Text textOnly(const rt::Value& answer);
  static int wholeNumberOnly(const rt::Value& answer);

  // Wraps each argument in an `rt::Value` and keeps their order: `loadNeutralAd` sends caption,
  // body and flag as three values, and a method without arguments sends none. A new parameter type
  // must be one that `rt::Value` can be built from.
  template <class... Args>
  rt::Value call(const char* name, const Args&... arguments) const {
    return _sdk.call(name, {rt::Value(arguments)...});
  }

  void handleStatusEvent(const rt::StatusEvent& event);

  // Initialised before the constructor's body runs, so "initialize" is sent only once `require`
  // has succeeded; if that throws, no `Ravlin` comes into being.
  Sdk _sdk = Sdk::require(EXTENSION_ID);
  rt::Ref<rt::EventDispatcher> _eventDispatcher;
};

} // namespace shell
