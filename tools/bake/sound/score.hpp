#pragma once

#include "bake/base/xml.hpp"

namespace bake {

/// One sine wave of a timbre.
struct Partial {
  double ratio; ///< to the note's frequency
  double level;
};

/// How a part's notes sound. Times are in seconds.
struct Timbre {
  std::vector<Partial> partials;
  double attack;
  double decay;   ///< in which the fundamental dies away, higher partials being quicker; 0 sustains
  double release; ///< of fading after the note's end
  double chorus;  ///< cents between the two voices that play each note
  double bend;    ///< semitones from which a note slides to its pitch
};

struct Note {
  double start, length; ///< in seconds
  double frequency;
};

struct Part {
  Timbre timbre;
  double gain;
  double pan;    ///< from -1, left, to 1
  double reverb; ///< the share sent to the room
  std::vector<Note> notes;
};

/// A piece of music or an effect, as docs/art.md describes it.
struct Score {
  static Score read(pugi::xml_node score);

  std::vector<Part> parts;
  double length; ///< in seconds, to the end of the longest part
  double room;   ///< the seconds in which the reverberation dies away
  double peak;   ///< the level of the loudest sample, 1 being full scale
  bool loops;
};

} // namespace bake
