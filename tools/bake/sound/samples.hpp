#pragma once

#include <string>
#include <vector>

namespace bake {

inline constexpr int SAMPLE_RATE = 44100;

/// One moment of stereo sound; 1 is full scale.
struct Sample {
  float left = 0, right = 0;
};

using Samples = std::vector<Sample>;

inline size_t samplesIn(double seconds) {
  return size_t(seconds * SAMPLE_RATE + 0.5);
}

/// The bytes of a 16-bit WAV file.
std::string encodeWav(const Samples& samples);

} // namespace bake
