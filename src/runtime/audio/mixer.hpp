#pragma once

#include "runtime/audio/samples.hpp"
#include "runtime/core/ref.hpp"

#include <atomic>
#include <mutex>
#include <span>

namespace rt {

/// One sound on its way to the speakers. The game's thread writes the atomics, the mixer the rest.
struct Voice {
  Ref<const Samples> samples;
  std::size_t frame = 0;
  int repeats = 0;
  std::atomic<float> volume = 1;
  std::atomic<bool> stopped = false;
};

/// Adds up the voices for the audio device, which asks on a thread of its own.
class RT_API Mixer {
public:
  static Mixer& instance();

  /// Until a device listens, voices are dropped.
  void connect() { _connected = true; }
  void add(Ref<Voice> voice);
  /// Writes the next stretch of sound, and lets go of the voices that have ended.
  void fill(std::span<std::int16_t> output);

private:
  bool _connected = false;
  std::mutex _mutex;
  std::vector<Ref<Voice>> _voices;
  std::vector<float> _sum;
};

} // namespace rt
