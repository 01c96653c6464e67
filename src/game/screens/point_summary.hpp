#pragma once

#include "game/ui/message_text_screen.hpp"

namespace game {

/// Follows every finished scene of the story. It adds the seconds left to the score and saves, counts them
/// over on screen, lights the point's stars, and asks for the video that turns two stars into three.
class PointSummary final : public MessageTextScreen, public IMessageTextScreen {
public:
  /// `score` is what the scene earned without its seconds.
  explicit PointSummary(int sceneNum, int score = 0);

private:
  void setUp() override;
  void countUp();
  void lightStar(int number, double delay);
  void showRewardedVideo();
  void grantThirdStar();
  int stars() const;

  int _sceneNum;
  int _score;
  int _seconds;
};

} // namespace game
