/*
 * Mixes by adding each voice into a float buffer, then narrowing the total to 16 bits.
 */
#include "runtime/audio/mixer.hpp"

#include "runtime/core/single.hpp"

#include <algorithm>

namespace rt {
namespace {

/// Answers whether the voice has more to play.
bool addVoice(Voice& voice, std::span<float> sum) {
  // Read once, so a change of volume takes effect with the next stretch.
  const float volume = voice.volume;
  const std::size_t length = voice.samples->frameCount();
  for (std::size_t at = 0; at < sum.size(); at += Samples::CHANNELS, ++voice.frame) {
    if (voice.frame >= length) {
      // With 3 frames and repeats at 1, the first end rewinds and the second returns false, so 6
      // frames sound.
      if (voice.repeats-- <= 0 || length == 0)
        return false;
      voice.frame = 0;
    }
    for (std::size_t side = 0; side < Samples::CHANNELS; ++side)
      sum[at + side] += volume * voice.samples->values[voice.frame * Samples::CHANNELS + side];
  }
  return true;
}

} // namespace

Mixer& Mixer::instance() {
  return single<Mixer>();
}

void Mixer::add(Ref<Voice> voice) {
  // Only fill() removes voices, so without a device the list would grow for ever.
  if (!_connected)
    return;
  const std::lock_guard lock(_mutex);
  _voices.push_back(std::move(voice));
}

void Mixer::fill(std::span<std::int16_t> output) {
  const std::lock_guard lock(_mutex);
  _sum.assign(output.size(), 0);
  std::erase_if(_voices,
                [this](const Ref<Voice>& voice) { return voice->stopped || !addVoice(*voice, _sum); });
  // Two samples of 30000 add up to 60000, which is held at 32767 instead of wrapping round.
  std::ranges::transform(_sum, output.begin(), [](float value) {
    return static_cast<std::int16_t>(std::clamp<float>(value, INT16_MIN, INT16_MAX));
  });
}

} // namespace rt
