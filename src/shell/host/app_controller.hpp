#pragma once

#include "shell/host/game_wrapper.hpp"
#include "shell/store/app_context.hpp"

namespace shell {

class TestHarness;

/// Owns the game host, and turns what happens to the application into news for the game: going to the
/// background and coming back, the back key, the more-games page and quitting.
class AppController : public rt::Object {
public:
  AppController(rt::Stage& stage, const rt::Rect& screenRect, rt::Ref<AppContext> context);

  virtual void start() = 0;
  GameWrapper& gameWrapper() const { return *_gameWrapper; }

  void loadGame(const std::string& gameURL) { _gameWrapper->loadGame(gameURL); }
  void notifyGame(std::string_view message) const { _gameWrapper->notifyGame(message); }
  void pauseGame();
  void resumeGame();
  /// Tells a game that arrives in the background, or under the tap to resume, that it is paused: it missed
  /// the news while it was loading.
  void onGameAttached();
  void quitGame();
  void quitApp();
  void simulateBackButton();
  /// A place for a controller's own experiments, which nothing calls.
  virtual void test() {}

  /// An empty address stands for the context's own. The page has no categories. While it is shown, this
  /// does nothing.
  virtual void showMoreGames(const std::string& catName = "", const std::string& newBaseUrl = "");
  /// The same page from the build's alternative address.
  void showMorePocketChangeGames();
  virtual void closeMoreGames();
  bool showingMoreGames() const { return _showingMoreGames; }

  /// These change the store context under a running game, and throw while there is none.
  void setNookContext() { switchContext(PlatformType::NOOK); }
  void setAmazonContext() { switchContext(PlatformType::AMAZON); }
  void setDesktopContext() { switchContext(PlatformType::DESKTOP); }

  LogChannel log;

protected:
  virtual void onGameQuit() { quitGame(); }
  /// The back key was taken by neither the more-games page nor the game. `declined` tells a game that says
  /// it does not handle the key from there being no game. Answers whether the key was used.
  virtual bool onUnclaimedBackKey(bool declined);

  rt::Stage& stage() const { return *_stage; }
  const rt::Rect& screenRect() const { return _screenRect; }
  const rt::Ref<AppContext>& context() const { return _context; }

private:
  void openConsole();
  void onGameEvent(const std::string& command);
  void onClosing(rt::Event& event);
  void onDeactivate();
  void onActivate();
  void restoreOrientation() const;
  void showResumeOverlay();
  void activateGame();
  void onMainKeyDown(rt::KeyEvent& key);
  bool onBackKey();
  void switchContext(PlatformType store);

  rt::Weak<rt::Stage> _stage;
  rt::Rect _screenRect;
  rt::Ref<AppContext> _context;
  rt::Ref<GameWrapper> _gameWrapper;
  rt::Ref<TestHarness> _harness;
  rt::Ref<rt::DisplayObject> _moreGamesShim;
  rt::Ref<rt::DisplayObject> _resumeOverlay;
  rt::Task _pendingResume;
  bool _isStageActive;
  bool _showingMoreGames = false;
};

} // namespace shell
