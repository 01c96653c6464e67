#pragma once

#include "runtime/display/sprite.hpp"

namespace game {

/// What a controller shows. A playable scene adds its points to `TEMP_SCORE_POINTS`, sets `TIME_TO_POINTS`
/// and posts `SCENE_FINISHED`, upon which it is asked for its stars and destroyed; its `destroy()` takes
/// away all that it put on the display.
class IScene : public rt::Sprite {
public:
  /// Records the stars just earned for a map point, through `GameManager::recordStars`.
  virtual void checkStarsInButton(int /*sceneNum*/) {}
  /// Restarts the countdown of a scene whose time ran out; the caller then starts the clock.
  virtual void grantExtraSeconds(int /*seconds*/) {}
};

} // namespace game
