#pragma once

#include "timing.hpp"

namespace bench {

/// The process's resident memory, in megabytes.
struct Memory {
  /// After the scenes whose frames are timed, and after the last.
  double early = 0;
  double late = 0;
  double peak = 0;
};

/// What a tour of the game cost: frame by frame, but for `open`, which has an entry for each scene.
struct Readings {
  Costs playing;
  Costs menuSwing, zoom, drag, cascade, cardFlip;
  Costs find, hint, closingBlur;
  Costs open;
  Memory memory;
};

struct Route {
  /// The hidden-object scenes from the first to this one are timed.
  int timedScenes = 10;
  /// How many are visited in all, to see whether memory grows.
  int visits = 50;
  /// How often each mini-game is won.
  int miniGames = 2;
};

/// Plays the real game in its timed mode: the menu, the mini-games, and then scene after scene.
Readings tour(const Route& route);

} // namespace bench
