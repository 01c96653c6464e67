/*
 * Packs stereo samples into a WAV file held in a string: the numbers are written byte by byte,
 * then wrapped in chunks that carry their own length.
 */
#include "bake/sound/samples.hpp"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr int PCM = 1, CHANNELS = 2, BITS = 16, SAMPLE_BYTES = CHANNELS * BITS / 8;

// The lowest byte comes first, and negative values keep their two's complement: -2 in two bytes
// gives FE FF.
std::string littleEndian(long value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i)
    bytes += char(value >> (8 * i));
  return bytes;
}

std::string chunk(const std::string& type, const std::string& body) {
  return type + littleEndian(std::ssize(body), 4) + body;
}

} // namespace

std::string encodeWav(const Samples& samples) {
  const std::string format = littleEndian(PCM, 2) + littleEndian(CHANNELS, 2) + littleEndian(SAMPLE_RATE, 4) +
                             littleEndian(SAMPLE_RATE * SAMPLE_BYTES, 4) + littleEndian(SAMPLE_BYTES, 2) +
                             littleEndian(BITS, 2);
  std::string data;
  // Without the clamp a sample of 1.5 would become 49151, which reads back as a negative number in
  // 16 bits.
  for (const auto [left, right] : samples)
    for (const float value : {left, right})
      data += littleEndian(std::lround(std::clamp(value, -1.0F, 1.0F) * 32767), 2);
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

} // namespace bake
