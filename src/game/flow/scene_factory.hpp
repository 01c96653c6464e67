#pragma once

#include "game/ui/scene.hpp"

namespace game {

/// Builds a playable scene by its class name: "HO.SceneHO_", "Games.Memory_" or "Games.SwapPuzzle", and a
/// number from 1 to 10. Throws for any other name.
rt::Ref<IScene> makeScene(std::string_view className);

} // namespace game
