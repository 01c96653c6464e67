/*
 * Turns the XML of a score into notes with times in seconds and the settings to play them with.
 * Each part is read word by word through a fresh Stave, so all parts start together at beat 0. The
 * words must be read in order, because a note's start and often its length follow from the words
 * before it. A malformed pitch, partial or length, or a misplaced bar line, throws and so ends the
 * reading of the whole score.
 */
#include "bake/sound/score.hpp"

#include <cmath>
#include <fmt/core.h>
#include <regex>

namespace bake {
namespace {

constexpr double LONGEST_SECONDS = 600;

/// Of a name such as "A4", "F#3" or "Bb5".
double frequencyOf(const std::string& pitch) {
  static const std::regex form("([A-G])([#b]?)([0-8])");
  std::smatch match;
  if (!std::regex_match(pitch, match, form))
    throw std::runtime_error(fmt::format("\"{}\" is not a pitch", pitch));
  // The index in this string is the number of semitones above C, with blanks in place of the black
  // keys: D is at 2, F at 5, B at 11.
  const int inOctave = int(std::string_view("C D EF G A B").find(match.str(1)));
  // "Bb5" gives 12 * 5 + 11 - 1 = 70, which is 13 semitones above A4 at 57, and so about 932 Hz.
  const int semitone = 12 * std::stoi(match[3]) + inOctave + (match[2] == "#") - (match[2] == "b");
  constexpr int A4 = 12 * 4 + 9;
  return 440 * std::exp2((semitone - A4) / 12.0);
}

Timbre readTimbre(pugi::xml_node part) {
  Timbre timbre{.attack = numberOf(part, "attack", 0.001, 10, 0.005),
                .decay = numberOf(part, "decay", 0, 60, 0),
                .release = numberOf(part, "release", 0.01, 10, 0.3),
                .chorus = numberOf(part, "chorus", 0, 100, 0),
                .bend = numberOf(part, "bend", -24, 24, 0)};
  // A part without partials gets one plain sine wave at the note's own frequency.
  for (const auto& partial : split(part.attribute("partials").as_string("1:1"))) {
    const auto fields = split(partial, ":");
    if (fields.size() != 2 || parseNumber(fields[0]) <= 0)
      throw std::runtime_error(fmt::format("\"{}\" is not a partial of the form ratio:level", partial));
    timbre.partials.push_back({parseNumber(fields[0]), parseNumber(fields[1])});
  }
  return timbre;
}

/// Reads the notes of a part in order.
class Stave final {
public:
  Stave(double secondsPerBeat, double beatsPerBar)
      : _secondsPerBeat(secondsPerBeat), _beatsPerBar(beatsPerBar) {}

  // Takes a bar line, a rest "-" or pitches joined by "+", the last two with an optional ":beats".
  // At 120 beats a minute, "C4+E4:2" adds two notes of one second with the same start, then moves
  // on by two beats.
  void read(const std::string& word) {
    if (word == "|")
      return checkBarLine();
    const size_t colon = word.find(':');
    if (colon != word.npos)
      _noteBeats = parseNumber(word.substr(colon + 1));
    if (_noteBeats <= 0)
      throw std::runtime_error(fmt::format("\"{}\" has no length", word));
    // A rest adds no note, yet the beat below still advances by its length.
    if (const std::string chord = word.substr(0, colon); chord != "-")
      for (const auto& pitch : split(chord, "+"))
        _notes.push_back({seconds(), _noteBeats * _secondsPerBeat, frequencyOf(pitch)});
    _beat += _noteBeats;
  }

  const std::vector<Note>& notes() const { return _notes; }
  double seconds() const { return _beat * _secondsPerBeat; }

private:
  void checkBarLine() const {
    // The remainder is the signed distance to the nearest bar line, so a beat that rounding has
    // left just short of the bar passes as well as one just past it.
    if (std::abs(std::remainder(_beat, _beatsPerBar)) > 1e-6)
      throw std::runtime_error(fmt::format("the bar line after beat {} falls within a bar", _beat));
  }

  double _secondsPerBeat, _beatsPerBar;
  // A length stays in force until a word gives another; before the first, notes last one beat.
  double _beat = 0, _noteBeats = 1;
  std::vector<Note> _notes;
};

} // namespace

Score Score::read(pugi::xml_node node) {
  Score score{.length = 0,
              .room = numberOf(node, "room", 0.1, 10, 1),
              .peak = numberOf(node, "peak", 0.01, 0.95, 0.7),
              .loops = node.attribute("loop").as_bool()};
  for (const auto part : node.children("part")) {
    Stave stave(60 / numberOf(node, "tempo", 10, 2000), numberOf(node, "bar", 1, 32, 4));
    // A comment among the notes breaks the text into several nodes.
    for (const auto text : part.children())
      for (const auto& word : split(text.value()))
        stave.read(word);
    // This counts beats rather than notes, so rests at the end of a part lengthen the score.
    score.length = std::max(score.length, stave.seconds());
    score.parts.push_back({.timbre = readTimbre(part),
                           .gain = numberOf(part, "gain", 0, 10, 1),
                           .pan = numberOf(part, "pan", -1, 1, 0),
                           .reverb = numberOf(part, "reverb", 0, 1, 0.3),
                           .notes = stave.notes()});
  }
  // A score with no parts, or with empty ones, has length 0 and is refused here.
  if (score.length <= 0 || score.length > LONGEST_SECONDS)
    throw std::runtime_error(fmt::format("a score cannot last {} seconds", score.length));
  return score;
}

} // namespace bake
