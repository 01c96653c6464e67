#pragma once

#include "runtime/core/dynamic_object.hpp"
#include "runtime/display/sprite.hpp"
#include "shell/startup/debug_log.hpp"

namespace shell {

class AppContext;
class AppController;
class DeviceStoreOutcomes;
class IInterstitialAdManager;
class IRewardAdManager;

/// The shell's document. Once it is on the stage it turns the settings into a running shell, partly at once
/// and the rest a second later; its public fields are the registry through which the shell's parts meet.
class QVGameWrapper final : public rt::Sprite {
public:
  static QVGameWrapper& instance();

  bool isLandscape() const { return orientation == "landscape"; }
  /// 1024 x 600, or 600 x 1024 in portrait.
  rt::Size designFrame() const;
  /// Where the stage is not scaled as a whole (`stg` "noScaleForced"), scales content made for the design
  /// frame up to it. Answers whether it did.
  bool fitToStage(rt::DisplayObject& content) const;
  /// Sends a message to the hosted game, if there is one.
  void notifyGame(std::string_view message) const;
  /// Switches the touch input of a game that draws through a GPU display framework, which the shell's
  /// overlays cannot shield. For any other game it does nothing.
  void setGameTouchable(bool touchable) const;
  bool usesGpuFramework() const { return gpuFrameworkClass != nullptr; }

  /// "landscape" or "portrait", by the stage's proportions at the start.
  std::string orientation = "unknown";
  rt::Rect originalScreenRect;
  rt::Ref<AppContext> ctx;
  /// Null when they could not be made.
  rt::Ref<IInterstitialAdManager> interstitialAdManager;
  rt::Ref<IRewardAdManager> rewardAdManager;
  std::string renderMode = "cpu";
  /// Null for the first second.
  rt::Ref<AppController> appController;

  /// How the device was held at the start, where it turns the stage.
  std::string initialOrientation;
  /// A launcher that loads the shell sets this to skip the splash.
  bool loadedFromLauncher = false;
  bool showGameStartAd = false;
  bool show3rdPartyWithInternal = false;
  bool useExactScale = false;
  bool useRatingPrompt = false;
  /// The stage's size when the game had loaded.
  rt::Size displaySize;
  rt::Ref<rt::DynamicObject> gpuFrameworkClass;

private:
  friend struct rt::Factory;
  QVGameWrapper();

  void startup();
  void immediateStartup();
  void startDeviceStore();
  void setContext();
  void setupImmediateAdNetworks();

  void delayedStartup();
  void applyFlags();
  void setupLocalNotifications();
  void setupContext() const;
  void setupStage();
  void stageResize();
  void setupStatistics();
  void setupOverlays();
  void createAppController();
  void setupGameServices();
  void startNotificationPolls();

  rt::Ref<rt::TextField> _loadingText;
  rt::Ref<DeviceStoreOutcomes> _deviceStoreOutcomes;
};

} // namespace shell
