#pragma once

#include "runtime/audio/sound.hpp"
#include "runtime/core/single.hpp"

namespace game {

/// A registry of named sounds that remembers where each one was stopped. Times are seconds. A name that is
/// not registered is an error, except to the operations that add and remove.
class SoundManager final : public rt::Object {
public:
  struct Entry {
    std::string name;
    rt::Ref<rt::Sound> sound;
    /// The playback started last.
    rt::Ref<rt::SoundChannel> channel = rt::make<rt::SoundChannel>();
    /// Where a stopped sound goes on.
    double position = 0;
    bool paused = true;
    double volume = 1;
    double startTime = 0;
    int loops = 0;
    bool pausedByAll = false;
  };

  static SoundManager& getInstance();

  /// These answer false, and change nothing, when the name is taken.
  bool addLibrarySound(std::string_view linkageID, std::string_view name);
  bool addExternalSound(const std::string& path, std::string_view name);
  bool has(std::string_view name) const;
  /// Removing does not stop a sound.
  void removeSound(std::string_view name);
  void removeAllSounds() { _sounds.clear(); }

  /// A stopped sound goes on where it stopped; one that is playing is overlapped from `startTime`.
  void playSound(std::string_view name, double volume = 1, double startTime = 0, int loops = 0);
  void stopSound(std::string_view name);
  void pauseSound(std::string_view name) { stopSound(name); }

  /// With the flag, these stop only what is playing and play only what was stopped that way.
  void playAllSounds(bool useCurrentlyPlayingOnly = false);
  void stopAllSounds(bool useCurrentlyPlayingOnly = true);
  void pauseAllSounds(bool useCurrentlyPlayingOnly = true) { stopAllSounds(useCurrentlyPlayingOnly); }

  /// These change the volume of the playback, not the one that is remembered.
  void fadeSound(std::string_view name, double targVolume = 0, double fadeLength = 1);
  void setSoundVolume(std::string_view name, double volume) { entry(name).channel->setVolume(volume); }
  void muteAllSounds();
  void unmuteAllSounds();

  double getSoundVolume(std::string_view name) { return entry(name).channel->volume(); }
  double getSoundPosition(std::string_view name) { return entry(name).channel->position(); }
  double getSoundDuration(std::string_view name) { return entry(name).sound->duration(); }
  rt::Ref<rt::Sound> getSoundObject(std::string_view name) { return entry(name).sound; }
  bool isSoundPaused(std::string_view name) { return entry(name).paused; }
  bool isSoundPausedByAll(std::string_view name) { return entry(name).pausedByAll; }
  /// In the order of their registration.
  const std::vector<Entry>& sounds() const { return _sounds; }
  std::string toString() const { return className(); }

private:
  friend struct rt::Factory;
  /// Throws without the permission, so that `rt::make` cannot build a second one.
  explicit SoundManager(bool allowInstance = false);

  bool add(std::string_view name, rt::Ref<rt::Sound> sound);
  Entry& entry(std::string_view name);

  std::vector<Entry> _sounds;
};

} // namespace game
