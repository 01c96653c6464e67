#include "bake/sound/room.hpp"

#include <cmath>

namespace bake {
namespace {

/// In samples. They are prime, so that the echoes never pile up.
constexpr std::array<size_t, 8> DELAYS{1433, 1801, 2213, 2647, 3121, 3581, 4099, 4673};

/// How much of each sample passes a line's low-pass filter at once.
constexpr double BRIGHTNESS = 0.55;

constexpr double OUTPUT_LEVEL = 0.35;

} // namespace

Room::Room(double seconds) {
  for (size_t i = 0; i < _lines.size(); ++i) {
    _lines[i].memory.resize(DELAYS[i]);
    _lines[i].feedback = std::pow(0.001, double(DELAYS[i]) / (seconds * SAMPLE_RATE));
  }
}

Sample Room::echo(Sample input) {
  double sum = 0;
  for (Line& line : _lines) {
    line.muffled = std::lerp(line.muffled, line.memory[line.position] * line.feedback, BRIGHTNESS);
    sum += line.muffled;
  }
  // A Householder reflection: every line feeds every other, and no energy is gained or lost.
  const double reflected = 2 * sum / double(_lines.size());
  Sample output;
  for (size_t i = 0; i < _lines.size(); ++i) {
    Line& line = _lines[i];
    const bool isLeft = i % 2 == 0;
    const double sign = i % 4 < 2 ? 1 : -1;
    (isLeft ? output.left : output.right) += float(OUTPUT_LEVEL * line.muffled);
    line.memory[line.position] = line.muffled - reflected + sign * (isLeft ? input.left : input.right);
    line.position = (line.position + 1) % line.memory.size();
  }
  return output;
}

} // namespace bake
