#pragma once

#include "game/flow/controller.hpp"
#include "game/flow/event_manager.hpp"
#include "game/flow/main.hpp"

namespace game {

/// What all controllers share: the scene and the popup that they show, the buttons that mean the same
/// everywhere, and the first answers to a scene's end and to a time-out.
class BaseController : public IController {
public:
  BaseController();
  /// The controller built last; throws when it is gone.
  static BaseController& instance();
  /// Also empties the game's root.
  void destroy() override;

  IScene* currentScene() const override { return _currentScene.get(); }
  int currentSceneNum() const override { return _currentSceneNum; }
  void setCurrentSceneNum(int sceneNum);
  /// Starts the game afresh, from the splash.
  void endGame();

  /// For the controller that leads into the modes, and for one that sums a scene up on request.
  virtual void onPlayClickStory() {}
  virtual void onPlayClickArcade() {}
  virtual void onPlayClickMatchThree() {}
  virtual void showPointSummary(int /*score*/ = 0) {}

protected:
  /// Gets each tap after the shared buttons have been seen to, unless those ended this controller.
  virtual void btnClick(const CustomEvents& event) = 0;
  /// Reports to the host that play begins.
  virtual void startHoScene();
  /// Stops the clock, reports the end to the host and takes the scene away.
  virtual void onSceneFinished();
  /// Opens the time-up popup.
  virtual void onTimeEnd();
  /// Destroys the current scene, if there is one.
  virtual void closeScene();

  /// Makes a scene the current one and adds it on top of the root.
  void showScene(rt::Ref<IScene> scene);

  /// Opens a popup on top of the root, to be closed when the player leaves for the menu.
  template <class Popup, class... Args>
  void showPopup(Args&&... args) {
    _popUpScreen = Main::instance().add<Popup>(std::forward<Args>(args)...);
  }

  /// A scene can end by itself under a popup, which must not outlive it.
  static void closeScenePopups();

private:
  void onButtonClicked(const CustomEvents& event);
  void leaveForMenu();

  rt::Ref<IScene> _currentScene;
  rt::Weak<IScene> _popUpScreen;
  int _currentSceneNum;
};

} // namespace game
