/*
 * Pays the scene's leftover seconds into the score, then plays that sum out on the labels. The
 * amounts are settled in setUp before any animation, so the counting afterwards changes only this
 * screen's own numbers. Each counting method takes one step and schedules itself again until its
 * number runs out. Meanwhile the stars light in turn, and the delayed offer ends by revealing
 * NEXT.
 */
#include "game/screens/point_summary.hpp"

#include "game/flow/event_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/wistrel_api_manager.hpp"
#include "game/ui/timer_text_field.hpp"
#include "runtime/tween/tween.hpp"

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::string_view NEXT_BUTTON = "onLevelMenu";
/// Shorter than any frame, so the count takes one step on each.
constexpr double COUNT_STEP_SECONDS = 0.001;
constexpr double STAR_FADE_SECONDS = 0.5;
constexpr double OFFER_DELAY = 1;

} // namespace

PointSummary::PointSummary(int sceneNum, int score, bool timer, bool clickThis)
    : MessageTextScreen(timer, clickThis), _sceneNum(sceneNum), _score(score),
      _seconds(globals().isNormal() ? globals().TIME_TO_POINTS : 0) {}

void PointSummary::setUp() {
  // Has to come before countUp, which uses _seconds up. With 30 seconds left the global score
  // gains all 30 here, while the label climbs by one at a time.
  globals().addScore(_seconds);
  gameInfo().scoreStoryMode = static_cast<std::uint32_t>(globals().SCORE_POINTS);
  GameManager::instance().save();

  MessageTextScreen::setUp();
  part(NEXT_BUTTON).setVisible(false);
  for (const auto* label : {"timeLabel", "time", "scoreLabel", "score"})
    part(label).setVisible(!globals().isCasual());

  countUp();
  // Each star starts as the one before it finishes, at 0, 0.5 and 1 second.
  for (int number = 1; number <= stars(); ++number)
    lightStar(number, (number - 1) * STAR_FADE_SECONDS);
  _offer = after(OFFER_DELAY, &PointSummary::showRewardedVideo);
}

void PointSummary::countUp() {
  if (_seconds <= 0)
    return;
  part<Text>("time").updateText(--_seconds);
  part<Text>("score").updateText(++_score);
  after(COUNT_STEP_SECONDS, &PointSummary::countUp);
}

void PointSummary::countIntoTotal() {
  if (_score <= 0)
    return;
  part<Text>("score").updateText(--_score);
  ++_total;
  refreshTotal();
  after(COUNT_STEP_SECONDS, &PointSummary::countIntoTotal);
}

void PointSummary::refreshTotal() {
  if (const auto label = findPart<Text>("total"))
    label->updateText(_total);
}

std::string PointSummary::formatSeconds() const {
  return minutesAndSeconds(_seconds);
}

void PointSummary::lightStar(int number, double delay) {
  tween(part(fmt::format("star{}", number)), STAR_FADE_SECONDS).alpha(1).delay(delay);
}

void PointSummary::showRewardedVideo() {
  // Drops the timed call if this one came sooner, so the offer is not made twice.
  _offer.cancel();
  const WistrelAPIManager& host = WistrelAPIManager::instance();
  if (stars() == Constants::MAX_STARS - 1 && host.isAchievementRewardVideoAvailable()) {
    // Listens before it asks, so that a host that answers at once is heard.
    listenOnce(bus(), CustomEvents::REWARD_VIDEO_COMPLETE, &PointSummary::grantThirdStar);
    host.RequestRewardedVideo();
  }
  part(NEXT_BUTTON).setVisible(true);
}

void PointSummary::grantThirdStar() {
  GameManager::instance().recordStars(_sceneNum, Constants::MAX_STARS);
  lightStar(Constants::MAX_STARS, 0);
}

int PointSummary::stars() const {
  return gameInfo().sceneInfo.at(_sceneNum).starsNum;
}

} // namespace game
