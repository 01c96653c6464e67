#pragma once

#include "runtime/core/object.hpp"

namespace game {

/// The game's music and effects, over the `SoundManager`.
class Sounds final : public rt::Object {
public:
  static constexpr std::string_view MUSIC = "muza";
  static constexpr std::string_view TAKE_ITEM = "takeitem";
  static constexpr std::string_view WRONG_SWAP = "zamiana_no";
  static constexpr std::string_view GEMS_CLEARED = "gwiazdka";

  /// Registers the sounds, starts the music, and has it follow the game's pausing and resuming.
  static void addSoundsToLibrary();
  static void removeSounds();

  /// Plays once, unless the effects are switched off.
  static void playEffect(std::string_view name);
  /// Sets `IS_SOUND`, and stops the music or has it go on where it stopped.
  static void switchMusic(bool on);
  static void stopSounds();

private:
  void onPausing();
  void onResumed();
};

} // namespace game
