#pragma once

#include "game/flow/custom_events.hpp"
#include "game/match_three/abstract_scene_view.hpp"
#include "game/match_three/grid.hpp"

/// The playable match-three scenes: the story's, and the match mode's.
namespace game {

/// Has a board, whose clearing steps it extends by the rules of the specials and counts.
class Scene : public AbstractSceneView {
protected:
  using AbstractSceneView::AbstractSceneView;

  /// Stops counting. Answers false when the play had already ended.
  bool endPlay();

private:
  void addGrid() override;
  void onDestroyGems(CustomEvents& event);
  void count(const PlaceList& list);
  void win();

  rt::Weak<Grid> _grid;
  rt::Task _counting;
};

/// Has a Skip button, and a tutorial until its map point has stars.
class StoryModeScene final : public Scene {
public:
  StoryModeScene(std::vector<Goal> toComplete, TimeRow time, bool showStars = false)
      : Scene(std::move(toComplete), time, showStars) {}

private:
  void createRestGraph() override;
  void skip();
};

/// Has a pause button.
class MatchModeScene final : public Scene {
public:
  MatchModeScene(std::vector<Goal> toComplete, TimeRow time, bool showStars = false)
      : Scene(std::move(toComplete), time, showStars) {}

private:
  void createRestGraph() override;
};

} // namespace game
