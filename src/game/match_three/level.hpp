#pragma once

#include "runtime/core/value.hpp"

/// What one match-three level asks of the player, and the reading of the level table.
namespace game {

/// So many gems of one kind to clear.
struct Goal {
  int count = 0;
  int progress = 0;
  std::string kind;

  bool isReached() const { return progress >= count; }
};

/// Seconds: the time limit, and the longest playing times that still earn two and three stars.
struct TimeRow {
  int limit = 0;
  int twoStars = 0;
  int threeStars = 0;

  int starsFor(int playingTime) const;
};

/// One level of the table: its goals and its times.
struct MatchThreeLevel {
  std::vector<Goal> toComplete;
  TimeRow time;
};

/// The levels of a level file's "scenes" member. Throws when they could not be played.
std::vector<MatchThreeLevel> readLevels(const rt::Value& scenes);

} // namespace game
