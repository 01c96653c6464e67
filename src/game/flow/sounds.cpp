#include "game/flow/sounds.hpp"

#include "game/flow/constants.hpp"
#include "game/flow/event_manager.hpp"
#include "game/flow/sound_manager.hpp"

namespace game {
namespace {

constexpr double MUSIC_VOLUME = 0.3;
constexpr double EFFECT_VOLUME = 0.5;
constexpr int MUSIC_LOOPS = 9999;
constexpr int RESUMED_MUSIC_LOOPS = 99999;

/// The name in the art library, and the name in the game.
constexpr std::pair<std::string_view, std::string_view> LIBRARY_SOUNDS[] = {
    {"muza", Sounds::MUSIC},
    {"strzal", Sounds::TAKE_ITEM},
    {"zamiana", "zamiana"},
    {"zamiana_no", Sounds::WRONG_SWAP},
    {"gwiazdka", Sounds::GEMS_CLEARED},
    {"bonus", "bonus"}};

/// A second copy of the music could never be stopped, so one that is playing is left alone.
void playMusic(int loops) {
  SoundManager& sounds = SoundManager::getInstance();
  if (sounds.isSoundPaused(Sounds::MUSIC))
    sounds.playSound(Sounds::MUSIC, MUSIC_VOLUME, 0, loops);
}

} // namespace

void Sounds::addSoundsToLibrary() {
  for (const auto& [linkage, name] : LIBRARY_SOUNDS)
    SoundManager::getInstance().addLibrarySound(linkage, name);
  playMusic(MUSIC_LOOPS);

  Sounds& listener = rt::single<Sounds>();
  listener.listen(bus(), CustomEvents::GAME_PAUSING, &Sounds::onPausing);
  listener.listen(bus(), CustomEvents::GAME_RESUMED, &Sounds::onResumed);
}

void Sounds::removeSounds() {
  SoundManager& sounds = SoundManager::getInstance();
  if (sounds.has(MUSIC))
    sounds.stopSound(MUSIC);
  sounds.removeSound(MUSIC);
  sounds.removeSound(TAKE_ITEM);
  rt::single<Sounds>().destroy();
}

void Sounds::playEffect(std::string_view name) {
  if (globals().IS_SFX)
    SoundManager::getInstance().playSound(name, EFFECT_VOLUME);
}

void Sounds::switchMusic(bool on) {
  globals().IS_SOUND = on;
  if (on)
    playMusic(MUSIC_LOOPS);
  else
    SoundManager::getInstance().stopSound(MUSIC);
}

void Sounds::stopSounds() {
  SoundManager& sounds = SoundManager::getInstance();
  // The host may quit a game that has not started yet, or has been torn down.
  if (!sounds.has(MUSIC))
    return;
  sounds.stopSound(MUSIC);
  sounds.stopSound(TAKE_ITEM);
}

void Sounds::onPausing() {
  stopSounds();
}

void Sounds::onResumed() {
  if (globals().IS_SOUND)
    playMusic(RESUMED_MUSIC_LOOPS);
}

} // namespace game
