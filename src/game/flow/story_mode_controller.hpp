#pragma once

#include "game/flow/base_controller.hpp"

namespace game {

class Button;

/// The controller of the story: it draws or resumes a mission, and leads from its dialogue to the map, into
/// the scene of a tapped point, and through the score summary back to the map.
class StoryModeController final : public BaseController {
public:
  /// How many scenes of this mission have ended since the controller began or resumed it.
  int showStandardRewardVideoCount() const { return _showStandardRewardVideoCount; }

private:
  void setUp() override;
  void btnClick(const CustomEvents& event) override;
  void startHoScene() override;
  void onSceneFinished() override;
  void closeScene() override;

  void startNextMission();
  void beginMission();
  void showDialogue();
  void showMap();
  void openPoint(const Button& point);
  void buildScene();
  rt::Ref<IScene> makeSceneOfPoint() const;
  void addExtraSeconds();

  /// What the point being played opens: "ho", "mem", "puz" or "math", and its number from 1.
  std::string _mode;
  std::string _currentModeNum;
  int _showStandardRewardVideoCount = 0;
  /// Waits for the match-three data while the map is still shown.
  rt::Task _levelData;
};

} // namespace game
