#pragma once

#include "game/ui/message_text_screen.hpp"

namespace game {

/// Follows every finished scene of the story. It adds the seconds left to the score and saves, counts them
/// over on screen, lights the point's stars, and asks for the video that turns two stars into three.
class PointSummary final : public MessageTextScreen, public IMessageTextScreen {
public:
  /// `score` is what the scene earned without its seconds.
  explicit PointSummary(int sceneNum, int score = 0, bool timer = false, bool clickThis = false);

  /// Asks for the video if it can earn the third star, and shows NEXT. It runs by itself after a second.
  void showRewardedVideo();

  /// For a layout with a label "total": counts the level score down into it, a point on each frame.
  void countIntoTotal();
  int total() const { return _total; }
  /// The seconds that have yet to be counted, as mm:ss.
  std::string formatSeconds() const;

private:
  rt::Xml createXml() const override { return loadLayout("summary"); }
  void setUp() override;
  void countUp();
  void lightStar(int number, double delay);
  void refreshTotal();
  void grantThirdStar();
  int stars() const;

  int _sceneNum;
  int _score;
  int _seconds;
  int _total = 0;
  rt::Task _offer;
};

} // namespace game
