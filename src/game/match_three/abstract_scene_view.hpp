#pragma once

#include "game/match_three/level.hpp"
#include "game/match_three/load_manager.hpp"
#include "game/match_three/time_progress_bar.hpp"
#include "game/ui/scene.hpp"

namespace game {

/// All of a match-three scene but its board: background, goals, time bar, end report and stars. It needs the
/// level data to be loaded, and shows nothing until its own background is.
class AbstractSceneView : public IScene {
public:
  void destroy() override;
  void checkStarsInButton(int sceneNum) override;
  void grantExtraSeconds(int seconds) override { time().refreshTime(seconds); }

  /// Throws until the background has loaded.
  TimeProgressBar& time() const { return *_time; }
  /// As it was given; the scene draws no stars of its own.
  bool showStars() const { return _showStars; }

protected:
  /// The scene counts in its own copy of the goals, so every play of a level starts afresh.
  AbstractSceneView(std::vector<Goal> toComplete, TimeRow time, bool showStars);

  void setUp() override;
  virtual void addGrid() = 0;
  /// Adds the time bar; subclasses add their buttons.
  virtual void createRestGraph();

  /// Counts one cleared gem towards the goals of its kind.
  void countGem(std::string_view kind);
  bool checkResolved() const;
  /// The progress of all goals, with what was cleared beyond them.
  int currentPoints() const;
  void gameSceneFinished();

private:
  void addBackground(const LoadManager::Pictures& pictures);
  void graphicsAdded();
  void addGoal(const Goal& goal);

  rt::Ref<LoadManager> _loadManager = rt::make<LoadManager>();
  std::vector<Goal> _toComplete;
  /// One for each goal.
  std::vector<rt::Ref<Text>> _counters;
  TimeRow _timeArr;
  bool _showStars;
  rt::Weak<TimeProgressBar> _time;
};

} // namespace game
