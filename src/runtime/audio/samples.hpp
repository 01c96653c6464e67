#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace rt {

/// Sound as the mixer plays it: 16-bit stereo at one rate, left and right in turn.
struct Samples {
  static constexpr int RATE = 44100;
  static constexpr int CHANNELS = 2;

  /// Throws when the bytes are no WAV file.
  static Samples decode(std::string_view wav);

  std::size_t frameCount() const { return values.size() / CHANNELS; }
  double seconds() const { return static_cast<double>(frameCount()) / RATE; }

  std::vector<std::int16_t> values;
};

} // namespace rt
