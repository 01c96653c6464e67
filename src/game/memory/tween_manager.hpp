#pragma once

#include "game/memory/memory_card.hpp"

namespace game {

/// Flips memory cards, in a wave that runs through them.
class TweenManager final : public rt::EventDispatcher {
public:
  static constexpr double HALF_FLIP_SECONDS = 0.6;

  /// The current one, or a new one when that has been destroyed.
  static TweenManager& instance();

  /// Turns the cards over and then raises SCALE_TWEEN_COMPLETE with their `CardState`. Destroyed cards
  /// keep their turn in the wave, so a flip takes as long however many have been found.
  void tweenScaleArr(const Cards& cards, double tweenTime = HALF_FLIP_SECONDS);

private:
  friend struct rt::Factory;
  /// Throws without the permission, so that `rt::make` cannot build a second one.
  explicit TweenManager(bool allowInstance = false);

  void scaleInTurn(const Cards& cards, double scale, double seconds, double gap,
                   std::function<void()> whenDone);
};

} // namespace game
