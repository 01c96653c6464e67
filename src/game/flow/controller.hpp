#pragma once

#include "game/ui/scene.hpp"

namespace game {

/// What drives the game at one time: the menu, the story or the match mode.
class IController : public rt::EventDispatcher {
public:
  /// The screen or scene being shown; null between two of them.
  virtual IScene* currentScene() const = 0;
  /// The map point being played, from 0.
  virtual int currentSceneNum() const = 0;
};

} // namespace game
