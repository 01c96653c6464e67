#pragma once

#include "game/ui/base_scene.hpp"

namespace game {

/// A screen with one toggle for the music and one for the effects.
class Settings final : public BaseScene {
private:
  void setUp() override;
  void btnClick(rt::DisplayObject& button) override;
  void showToggles();
};

} // namespace game
