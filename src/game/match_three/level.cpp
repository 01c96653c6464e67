/*
 * Reads the level table into goals and times and rejects data that could not be played, so that
 * faults show at loading and not during a game. Goal sets and time rows are paired by index. Star
 * ratings come from the same time row.
 */
#include "game/match_three/level.hpp"

#include <fmt/format.h>

#include <set>

namespace game {
namespace {

/// With a single kind no board is free of runs.
constexpr std::size_t FEWEST_KINDS = 2;
/// Keeps sums of counts and seconds far from overflowing.
constexpr int LARGEST_NUMBER = 1000000;

void require(bool condition, std::string_view fault) {
  if (!condition)
    throw rt::Error(fmt::format("The match-three level data has {}.", fault));
}

MatchThreeLevel readLevel(const rt::Value& goals, const rt::Value& time, const std::set<std::string>& kinds) {
  const auto whole = [](const rt::Value& row, std::size_t index) {
    require(row[index].toInt() >= 0 && row[index].toInt() <= LARGEST_NUMBER, "a number out of range");
    return row[index].toInt();
  };
  // A time row holds the limit, then the longest time for two stars, then that for three.
  MatchThreeLevel level{.time = {whole(time, 0), whole(time, 1), whole(time, 2)}};
  require(level.time.limit > 0, "a level without a time limit");
  for (const rt::Value& goal : goals.list()) {
    // A goal row holds the count, the starting progress and the kind, as in 10, 0, "red".
    level.toComplete.push_back({whole(goal, 0), whole(goal, 1), goal[2].toText()});
    require(kinds.contains(goal[2].toText()), "a goal of an unknown kind of gem");
  }
  // An empty goal list would count as resolved from the start.
  require(!level.toComplete.empty(), "a level without goals");
  return level;
}

} // namespace

// With 90 for two stars and 60 for three, a time of 60 earns 3, 61 earns 2 and 91 earns 1.
int TimeRow::starsFor(int playingTime) const {
  if (playingTime <= threeStars)
    return 3;
  return playingTime <= twoStars ? 2 : 1;
}

std::vector<MatchThreeLevel> readLevels(const rt::Value& scenes) {
  // A set counts a repeated type once, so two entries of the same kind do not pass as two.
  std::set<std::string> kinds;
  for (const rt::Value& gem : scenes["common"]["gems"].list())
    kinds.insert(gem["type"].toText());
  require(kinds.size() >= FEWEST_KINDS, "too few kinds of gem");

  const rt::List& goalSets = scenes["toComplete"].list();
  const rt::List& timeRows = scenes["timeArr"].list();
  require(!goalSets.empty(), "no levels");
  require(goalSets.size() == timeRows.size(), "not one time row for each goal set");

  std::vector<MatchThreeLevel> levels;
  for (std::size_t k = 0; k < goalSets.size(); ++k)
    levels.push_back(readLevel(goalSets[k], timeRows[k], kinds));
  return levels;
}

} // namespace game
