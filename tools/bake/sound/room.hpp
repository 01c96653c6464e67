#pragma once

#include "bake/sound/samples.hpp"

#include <array>

namespace bake {

/// Reverberation, from eight delay lines that feed one another.
class Room final {
public:
  /// A sound falls by 60 dB in `seconds`, its high notes sooner.
  explicit Room(double seconds);

  /// Takes the next sample and gives what the room sends back.
  Sample echo(Sample input);

private:
  struct Line {
    std::vector<double> memory;
    size_t position = 0;
    double feedback = 0, muffled = 0;
  };

  std::array<Line, 8> _lines;
};

} // namespace bake
