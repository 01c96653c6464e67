#pragma once

#include "game/flow/game_info.hpp"
#include "game/ui/base_scene.hpp"
#include "game/ui/base_time_bar.hpp"

namespace game {

/// The mission map: the five points of the mission with their stars, and a bar that counts the stars
/// towards the target. Its buttons are answered by the story controller.
class MapaQuest final : public BaseScene {
public:
  using Points = std::array<rt::Ref<Button>, Constants::SCENE_NUMBERS>;

  /// `scenesEnded` counts the scenes finished in this sitting of the mission.
  MapaQuest(int starsToComplete, int scenesEnded);

  const Points& btnVec() const { return _btnVec; }
  void setBtnVec(Points points) { _btnVec = std::move(points); }
  /// Lets the player drag the map as far as its picture reaches. The story leaves it fixed.
  void enableDrag();
  /// Asks the host for the video that earns the mission's free star.
  void requestFreeStar();

private:
  class Marker;

  void setUp() override;
  rt::Ref<Button> prepareMainBtn(const rt::Xml& asset) override;

  void onAdded();
  void setUpPoint(Button& button, const SceneInfo& point);
  void addStarBar();
  void addTitle();
  void showTotalStars();
  void grantFreeStar();
  void onDragStart(const rt::PointerEvent& event);
  void onDrag(const rt::PointerEvent& event);

  int _starsToComplete;
  int _scenesEnded;
  int _totalStars = 0;
  Points _btnVec;
  /// Where the pointer holds the map.
  rt::Point _grip;
  rt::Ref<BaseTimeBar> _progressBar;
  rt::Ref<Marker> _currentStars;
};

} // namespace game
