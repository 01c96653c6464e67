#pragma once

#include "game/flow/custom_events.hpp"
#include "game/ui/base_scene.hpp"

namespace game {

/// The intro: a clip in three acts, of which a button starts the second and the third. At the end it posts
/// `MOVIE_ANIMATION_STOP` with itself.
class BaseAnim final : public BaseScene {
private:
  void setUp() override;
  void onButtonClicked(const CustomEvents& event);
  void playAct(std::size_t act);
};

} // namespace game
