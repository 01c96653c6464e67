/*
 * Renders a score as stereo samples by adding up sine waves. Each note becomes a mono wave, which
 * is panned into two buffers of equal size: one heard directly, one fed through the Room. The
 * echoes are then added to the direct sound, and the result is scaled so that its loudest sample
 * meets the score's peak. A looping score gets a buffer of just its own length, so that tails wrap
 * round to the start; any other gets extra time for its tails, and the silent end is cut off
 * before scaling.
 */
#include "bake/sound/synthesiser.hpp"

#include "bake/sound/room.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

using std::numbers::pi;

/// The natural logarithm of the 60 dB by which a sound "dies away".
constexpr double DYING = 6.9;
constexpr double BEND_SECONDS = 0.03;
constexpr double HIGHEST_FREQUENCY = 12000;
/// How far apart the two voices of a chorus stand, on the scale of `pan`.
constexpr double CHORUS_WIDTH = 0.7;
/// An effect ends when it has fallen to this share of its peak.
constexpr float INAUDIBLE = 0.002F;
constexpr double FADE_OUT_SECONDS = 0.05;

/// A smooth rise from 0 to 1.
double ease(double share) {
  share = std::clamp(share, 0.0, 1.0);
  return share * share * (3 - 2 * share);
}

// The wave outlasts the note by the release. The partials are summed first, and one envelope then
// shapes them together.
std::vector<double> playNote(const Timbre& timbre, double frequency, double length) {
  std::vector<double> wave(samplesIn(length + timbre.release));
  // The factor for one sample: after BEND_SECONDS the bend has shrunk to 1/e, about 37%, of what
  // it was.
  const double bendFading = std::exp(-1 / (BEND_SECONDS * SAMPLE_RATE));
  for (const auto [ratio, firstLevel] : timbre.partials) {
    // Sines above half the sample rate, 22050 Hz, would come out as false lower tones, so high
    // partials are dropped.
    if (frequency * ratio > HIGHEST_FREQUENCY)
      continue;
    const double step = 2 * pi * frequency * ratio / SAMPLE_RATE;
    // exp(-6.9) is about 0.001, or -60 dB, which the fundamental reaches after `decay` seconds.
    // For ratio 2 the exponent grows by 2^0.8 = 1.74, so that partial needs only 57% of the time.
    const double fading =
        timbre.decay > 0 ? std::exp(-DYING * std::pow(ratio, 0.8) / (timbre.decay * SAMPLE_RATE)) : 1;
    // The bend is kept as a share of the frequency: -12 semitones gives -0.5, so the note starts
    // an octave low.
    double phase = 0, level = firstLevel, bend = std::exp2(timbre.bend / 12) - 1;
    for (size_t i = 0; i < wave.size() && std::abs(level) > 1e-5; ++i) {
      wave[i] += level * std::sin(phase);
      phase += step * (1 + bend);
      level *= fading;
      bend = std::abs(bend) > 1e-6 ? bend * bendFading : 0;
    }
  }
  for (size_t i = 0; i < wave.size(); ++i) {
    const double time = double(i) / SAMPLE_RATE;
    // Before the note's end the share is negative and eases to 0, so `remaining` stays 1 until the
    // release begins.
    const double remaining = 1 - ease((time - length) / timbre.release);
    wave[i] *= ease(time / timbre.attack) * remaining * remaining;
  }
  return wave;
}

/// The sound that is heard directly, and that which goes to the room. Both wrap round at their end.
struct Mix {
  // Both must have the same size, and not 0: `add` wraps its index by the size of `direct` and
  // uses it for both.
  Samples direct, toRoom;

  void add(const std::vector<double>& wave, double start, double gain, double pan, double reverb) {
    // Maps pan to an angle from 0 to a right angle. The squares of cosine and sine add up to 1, so
    // a sound keeps its power wherever it stands; in the middle each side gets 0.71 of the gain.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * pi / 4;
    const double leftGain = gain * std::cos(angle), rightGain = gain * std::sin(angle);
    size_t at = samplesIn(start);
    for (const double value : wave) {
      at %= direct.size();
      direct[at].left += float(value * leftGain);
      direct[at].right += float(value * rightGain);
      toRoom[at].left += float(value * leftGain * reverb);
      toRoom[at].right += float(value * rightGain * reverb);
      ++at;
    }
  }

  void play(const Part& part) {
    // A chorus of 10 cents plays one voice 5 cents low and 0.7 to the left, the other 5 cents high
    // and 0.7 to the right, each at half the gain.
    const auto voices = part.timbre.chorus > 0 ? std::vector{-0.5, 0.5} : std::vector{0.0};
    for (const Note& note : part.notes)
      for (const double side : voices) {
        const double frequency = note.frequency * std::exp2(side * part.timbre.chorus / 1200);
        add(playNote(part.timbre, frequency, note.length), note.start, part.gain / double(voices.size()),
            part.pan + 2 * side * CHORUS_WIDTH, part.reverb);
      }
  }
};

double secondsOf(const Score& score) {
  if (score.loops)
    return score.length;
  double release = 0;
  for (const Part& part : score.parts)
    release = std::max(release, part.timbre.release);
  return score.length + release + score.room;
}

Samples reverberate(Mix mix, const Score& score) {
  Room room(score.room);
  // A loop starts in a room that is already ringing with its earlier rounds.
  for (size_t heard = 0; score.loops && heard < samplesIn(2 * score.room); heard += mix.toRoom.size())
    for (const Sample sample : mix.toRoom)
      room.echo(sample);
  for (size_t i = 0; i < mix.direct.size(); ++i) {
    const Sample echo = room.echo(mix.toRoom[i]);
    mix.direct[i].left += echo.left;
    mix.direct[i].right += echo.right;
  }
  return std::move(mix.direct);
}

float loudness(Sample sample) {
  return std::max(std::abs(sample.left), std::abs(sample.right));
}

void amplify(Sample& sample, double factor) {
  sample = {float(sample.left * factor), float(sample.right * factor)};
}

// Needs a peak above 0, taken from these same samples: the loudest one then stops the loop before
// the vector is empty.
void cutSilentEnd(Samples& samples, float peak) {
  while (loudness(samples.back()) < INAUDIBLE * peak)
    samples.pop_back();
  const size_t fade = std::min(samples.size(), samplesIn(FADE_OUT_SECONDS));
  // Counts back from the end: the last sample is multiplied by 0, and earlier ones by ever more.
  for (size_t i = 0; i < fade; ++i)
    amplify(samples[samples.size() - 1 - i], double(i) / double(fade));
}

} // namespace

Samples synthesise(const Score& score) {
  // At least one sample, since `add` takes a remainder by the size.
  const size_t count = std::max<size_t>(1, samplesIn(secondsOf(score)));
  Mix mix{Samples(count), Samples(count)};
  for (const Part& part : score.parts)
    mix.play(part);
  Samples samples = reverberate(std::move(mix), score);

  const float peak = loudness(std::ranges::max(samples, {}, loudness));
  // Scaling below divides by the peak.
  if (peak == 0)
    throw std::runtime_error("the score is silent");
  if (!score.loops)
    cutSilentEnd(samples, peak);
  for (Sample& sample : samples)
    amplify(sample, score.peak / peak);
  return samples;
}

Recipe soundOf(const fs::path& scoreFile) {
  // The recipe's function shares ownership of the document, which has to outlive this call. The
  // key and the sound thus come from one reading of the file.
  const auto document = std::make_shared<pugi::xml_document>(loadXml(scoreFile, "score"));
  return {.key = keyOf({"sound", toText(*document)}),
          .extension = ".wav",
          .source = scoreFile,
          .cost = double(fs::file_size(scoreFile)),
          .make = [document](const Cache&) {
            return encodeWav(synthesise(Score::read(document->document_element())));
          }};
}

} // namespace bake
