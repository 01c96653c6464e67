#pragma once

#include "runtime/core/dynamic_object.hpp"
#include "runtime/display/stage.hpp"
#include "shell/console/log_channel.hpp"
#include "shell/host/installed_packages.hpp"
#include "shell/host/protocol.hpp"
#include "shell/host/signaller.hpp"
#include "shell/services/game_services_api.hpp"

namespace shell {

class ApiProxy;
class AppContext;
class AppController;
class InGameAd;
class LocalLoader;
class Splash;

/// The host of one game module at a time: it loads and unloads the module, carries out its commands, and is
/// the facade through which it reaches the shell's services by name.
class GameWrapper final : public rt::Object {
public:
  static constexpr std::string_view GAME_URL = "game";

  GameWrapper(rt::Stage& stage, const rt::Rect& screenRect, rt::Ref<AppContext> context,
              AppController& appController);

  // The module's life: game_wrapper.cpp.

  /// Shows the splash, unless the context skips it, and then loads the module.
  void loadGame(const std::string& gameURL);
  /// Cancels a load, or tells the game and unloads it; that is safe inside the game's own call.
  void shutdownGame();
  /// Does nothing while no game is attached.
  void notifyGame(std::string_view event) const;
  /// Takes the context as its own. Throws while no game is attached.
  void sendPlatformToGame(rt::Ref<AppContext> context);
  void onProfileChanged() const;
  void onDSOReady() const;
  void onDSOFailed() const;
  /// Null while no game is attached.
  const ApiProxy* apiProxy() const { return _apiProxy.get(); }
  bool showingSplash() const { return _splash != nullptr; }

  // Commands: commands.cpp.

  void onOpenAppPurchasePage(const std::string& packageName);
  /// Tells the statistics that the game is over, however it came to be.
  void recordGameEnd();

  // Direct calls: direct_calls.cpp, advert_calls.cpp and service_calls.cpp.

  void reportGameState(std::string_view gameState);
  void showAdvertisement(const std::string& location = "");
  void displayScoreboard(const std::string& scoreboardId);
  void submitScore(const std::string& scoreboardId, double score, const std::string& extra);
  void grantAchievement(std::string achievementId);
  /// "Unknown" when the device will not tell.
  static std::string getDeviceId();
  bool isPackageInstalled(const std::string& packageId);
  void addFakePackageId(const std::string& packageId) { _packages.addFake(packageId); }
  /// Has the next question about packages read the device's list again.
  void checkForPackages() { _packages.forget(); }
  /// What games make their direct calls on.
  const rt::Ref<rt::DynamicObject>& wrapperAPI() const { return _wrapperAPI; }

  Signaller signaller;
  LogChannel log;
  /// Null until the start-up sets the hub.
  rt::Ref<IGameServicesAPI> gameServicesAPI;

private:
  void loadAndShowGame(const std::string& url);
  void placeGame();
  void onGameLoaded();
  void connectTo(const rt::Ref<rt::DynamicObject>& apiClass);
  void configure(const rt::DynamicObject& apiClass) const;
  void showGame();
  void onGameLoadError(const std::string& reason) const;
  void onGameError(const rt::ErrorEvent& error) const;
  void disconnect();

  void onGameApiEvent(const std::string& command, const std::string& gameId, const rt::List& args);
  void carryOut(const std::string& command, const std::string& gameId, const rt::List& args);
  /// `track` also records the line as an analytics event.
  void onLog(const std::string& text, bool track = false) const;
  void onCustomCommand(const std::string& value);
  void onPauseRequest(bool paused);

  void onShowAd(int x, int y);
  void onShowAdOverlay(const rt::List& args);
  void onShowNextAd();
  void onRemoveAd();
  void shutDownInGameAd();

  void offerHostCalls(rt::DynamicObject& api);
  void offerAdvertCalls(rt::DynamicObject& api);
  void offerRewardCalls(rt::DynamicObject& api);
  void offerScoreCalls(rt::DynamicObject& api);
  void offerCoinCalls(rt::DynamicObject& api);
  void offerReportingCalls(rt::DynamicObject& api);
  void scheduleLocalNotification(double seconds, const std::string& title, const std::string& message);
  /// Writes a line to both `log` and the debug log.
  void logTwice(const std::string& line) const;
  /// The desktop has no adverts and no game services, so it shows what would have happened instead.
  bool isDesktop() const;
  void showTestMessage(const std::string& text) const;

  rt::Weak<rt::Stage> _stage;
  rt::Rect _screenRect;
  rt::Ref<AppContext> _context;
  rt::Weak<AppController> _appController;
  rt::Ref<rt::DynamicObject> _wrapperAPI;
  rt::Function _commandCallback;
  InstalledPackages _packages;

  rt::Ref<Splash> _splash;
  rt::Ref<LocalLoader> _gameLoader;
  rt::Ref<ApiProxy> _apiProxy;
  rt::Ref<InGameAd> _inGameAd;
  /// When the last interstitial that went with an advert box was asked for; long enough ago to begin with.
  double _lastAdShown = -50;
};

} // namespace shell
