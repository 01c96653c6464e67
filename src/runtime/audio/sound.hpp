#pragma once

#include "runtime/core/event_dispatcher.hpp"
#include "runtime/core/strings.hpp"

namespace rt {

struct Samples;

struct Playback {
  double volume = 1;
  /// Seconds into the sound. Repeats start from the beginning.
  double start = 0;
  /// How many times it plays again.
  int repeats = 0;
};

/// One playback of a sound. It plays on whether or not anyone holds it, until it ends, is stopped or its
/// module is unloaded, and raises COMPLETE at its natural end. Its position follows the application's
/// clock, so it is the same with and without an audio device.
class RT_API SoundChannel final : public EventDispatcher {
public:
  /// An idle channel.
  SoundChannel();
  ~SoundChannel() override;

  bool isPlaying() const;
  void stop();
  /// Seconds into the sound; it stays where the channel stopped.
  double position() const;
  double volume() const;
  void setVolume(double volume);

  /// How many channels are playing.
  static int playingCount();

private:
  friend class Sound;

  void start(Ref<const Samples> samples, const Playback& playback);
  void retire(double position);
  void domainUnloaded() override;

  struct State;
  std::unique_ptr<State> _state;
};

/// Sampled sound, from a WAV file.
class RT_API Sound final {
public:
  /// `read` is called on first use. A sound that cannot be read is reported, and is silent and empty.
  Sound(std::string name, std::function<Bytes()> read);
  ~Sound();

  const std::string& name() const;
  /// In seconds.
  double duration() const;
  Ref<SoundChannel> play(const Playback& playback = {}) const;

private:
  struct State;
  std::unique_ptr<State> _state;
};

} // namespace rt
