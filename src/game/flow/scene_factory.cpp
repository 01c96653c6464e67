/*
 * Maps a class name to a newly built scene by comparing it with every name that the table of
 * families can form.
 */
#include "game/flow/scene_factory.hpp"

#include "game/flow/constants.hpp"
#include "game/hidden_object/scene_ho.hpp"
#include "game/memory/memory_level.hpp"
#include "game/puzzle/swap_puzzle.hpp"

#include <fmt/format.h>

namespace game {
namespace {

/// Ten scenes, whose class names are the prefix and a number from 1.
struct Family {
  // Includes any separator, as the number follows directly.
  std::string_view prefix;
  rt::Ref<IScene> (*make)(int number);
};

// Gives the different level classes one function signature, so that the table can hold plain
// pointers to them.
template <class Level>
rt::Ref<IScene> makeLevel(int number) {
  return rt::make<Level>(number);
}

constexpr Family FAMILIES[] = {{"HO.SceneHO_", makeLevel<SceneHO>},
                               {"Games.Memory_", makeLevel<MemoryLevel>},
                               {"Games.SwapPuzzle", makeLevel<SwapPuzzle>}};

} // namespace

// Whole names are compared, so "Games.Memory_3" builds memory level 3, while "Games.Memory_03"
// matches nothing and throws.
rt::Ref<IScene> makeScene(std::string_view className) {
  for (const Family& family : FAMILIES)
    for (int number = 1; number <= Constants::SCENE_NUMBERS; ++number)
      if (className == fmt::format("{}{}", family.prefix, number))
        return family.make(number);
  throw rt::Error(fmt::format("There is no scene named \"{}\".", className));
}

} // namespace game
