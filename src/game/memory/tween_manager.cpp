/*
 * Turns a list of cards over in two waves. The first runs scaleX to 0 card by card; when its time
 * is up the graphics are swapped, and the second opens the cards to 1. Each wave is ended by a
 * timer on the manager, and the second timer dispatches the completion event.
 */
#include "game/memory/tween_manager.hpp"

#include "game/flow/custom_events.hpp"
#include "runtime/core/single.hpp"
#include "runtime/tween/tween.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr double CLOSING_GAP = 0.025;
constexpr double OPENING_GAP = 0.02;

// Mixed needs both sides among the cards; a list without a Reverse card, even an empty one, counts
// as Averse.
CardState stateOf(const Cards& cards) {
  const auto any = [&](CardState state) {
    return std::ranges::any_of(cards, [state](const auto& card) { return card->getActualStat() == state; });
  };
  if (!any(CardState::Reverse))
    return CardState::Averse;
  return any(CardState::Averse) ? CardState::Mixed : CardState::Reverse;
}

} // namespace

TweenManager::TweenManager(bool allowInstance) {
  if (!allowInstance)
    throw rt::Error("singleton TweenManager");
}

TweenManager& TweenManager::instance() {
  auto& manager = rt::single<rt::Ref<TweenManager>>();
  if (!manager || manager->isDestroyed())
    manager = rt::make<TweenManager>(/*allowInstance=*/true);
  return *manager;
}

void TweenManager::tweenScaleArr(const Cards& cards, double tweenTime) {
  scaleInTurn(cards, 0, tweenTime, CLOSING_GAP, [=, this] {
    for (const auto& card : cards)
      card->changeGraphic();
    // The state is taken right after the swap, so the event reports that moment and not the end of
    // the wave.
    scaleInTurn(cards, 1, tweenTime, OPENING_GAP, [this, state = stateOf(cards)] {
      dispatch(CustomEvents(CustomEvents::SCALE_TWEEN_COMPLETE, state));
    });
  });
}

void TweenManager::scaleInTurn(const Cards& cards, double scale, double seconds, double gap,
                               std::function<void()> whenDone) {
  rt::stagger(*this, cards, seconds, gap,
              [scale](rt::Tween& step) { step.scaleX(scale).overwrite(rt::Overwrite::None); });
  // The last card cannot report the end: it may have been found, and then its tween never completes.
  const double lastStart = gap * static_cast<double>(std::ssize(cards) - 1);
  // With eight closing cards the last starts at 7 * 0.025 = 0.175 s, and at 0.6 s each the wave
  // ends after 0.775 s.
  tween(this, lastStart + seconds).overwrite(rt::Overwrite::None).then(std::move(whenDone));
}

} // namespace game
