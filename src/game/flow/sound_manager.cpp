/*
 * Keeps a list of named sounds, each with its latest playback channel and the state needed to stop
 * it and go on later. Playing replaces the channel and clears the paused mark; stopping saves the
 * position and sets it. The operations on all sounds go through the same two methods, and a second
 * mark records which sounds were stopped together.
 */
#include "game/flow/sound_manager.hpp"

#include "runtime/io/file.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/tween/tween.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace game {

SoundManager::SoundManager(bool allowInstance) {
  if (!allowInstance)
    throw rt::Error("Error: Use SoundManager.getInstance() instead of the new keyword.");
}

SoundManager& SoundManager::getInstance() {
  // Built at the first call and shared from then on.
  auto& only = rt::single<rt::Ref<SoundManager>>();
  if (!only)
    only = rt::make<SoundManager>(/*allowInstance=*/true);
  return *only;
}

bool SoundManager::addLibrarySound(std::string_view linkageID, std::string_view name) {
  return add(name, rt::library().sound(linkageID));
}

bool SoundManager::addExternalSound(const std::string& path, std::string_view name) {
  return add(name, std::make_shared<rt::Sound>(path, [path] { return rt::File::fromAddress(path).read(); }));
}

bool SoundManager::has(std::string_view name) const {
  return std::ranges::find(_sounds, name, &Entry::name) != _sounds.end();
}

void SoundManager::removeSound(std::string_view name) {
  // An unknown name is simply ignored here.
  std::erase_if(_sounds, [name](const Entry& sound) { return sound.name == name; });
}

void SoundManager::playSound(std::string_view name, double volume, double startTime, int loops) {
  Entry& played = entry(name);
  played.volume = volume;
  played.startTime = startTime;
  played.loops = loops;
  // The entry now follows the new channel only; an earlier playback that is still running is out
  // of reach of later stops and volume changes.
  played.channel = played.sound->play(
      {.volume = volume, .start = played.paused ? played.position : startTime, .repeats = loops});
  played.paused = false;
}

void SoundManager::stopSound(std::string_view name) {
  Entry& stopped = entry(name);
  // A second stop returns here, so it cannot overwrite the saved position. A sound never played
  // also counts as paused.
  if (std::exchange(stopped.paused, true))
    return;
  // A sound that had run out starts over; going on from its end would play nothing.
  stopped.position = stopped.channel->isPlaying() ? stopped.channel->position() : 0;
  // Stopped last, because the position has to be read while the channel is still playing.
  stopped.channel->stop();
}

void SoundManager::playAllSounds(bool useCurrentlyPlayingOnly) {
  for (Entry& sound : _sounds)
    if (!useCurrentlyPlayingOnly || std::exchange(sound.pausedByAll, false))
      playSound(sound.name);
}

void SoundManager::stopAllSounds(bool useCurrentlyPlayingOnly) {
  for (Entry& sound : _sounds) {
    // Has to be checked before stopSound, which sets paused. Sounds that were stopped one by one
    // stay unmarked and are not resumed with the rest.
    if (useCurrentlyPlayingOnly && !sound.paused)
      sound.pausedByAll = true;
    stopSound(sound.name);
  }
}

void SoundManager::fadeSound(std::string_view name, double targVolume, double fadeLength) {
  // Only the channel fades: a sound played at 0.3 and faded to 0 returns to 0.3 on
  // unmuteAllSounds.
  tween(entry(name).channel, fadeLength).volume(targVolume);
}

void SoundManager::muteAllSounds() {
  for (const Entry& sound : _sounds)
    sound.channel->setVolume(0);
}

void SoundManager::unmuteAllSounds() {
  for (const Entry& sound : _sounds)
    sound.channel->setVolume(sound.volume);
}

bool SoundManager::add(std::string_view name, rt::Ref<rt::Sound> sound) {
  if (has(name))
    return false;
  // The library has reported a missing sound; the game goes on with silence in its place.
  if (!sound)
    sound = std::make_shared<rt::Sound>(std::string(name), [] { return rt::Bytes(); });
  // The entry's defaults supply a channel, so muting or reading the volume works before the first
  // playback.
  _sounds.push_back({.name = std::string(name), .sound = std::move(sound)});
  return true;
}

// The reference points into the vector, so it must not be kept across adding or removing sounds.
SoundManager::Entry& SoundManager::entry(std::string_view name) {
  const auto found = std::ranges::find(_sounds, name, &Entry::name);
  return found != _sounds.end() ? *found : throw rt::Error(fmt::format("No sound is named \"{}\".", name));
}

} // namespace game
