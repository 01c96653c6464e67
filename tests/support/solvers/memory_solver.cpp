#include "support/solvers/solvers.hpp"

#include <algorithm>

namespace test {
namespace {

/// Longer than a glow takes to fade, so that a glow always answers the latest tap.
constexpr double GLANCE_SECONDS = 0.5;

std::vector<rt::Ref<rt::DisplayObject>> cards(const TestApp& app, bool wanted) {
  const auto panel = app.find({.className = "PanelHo"});
  auto found = app.findAll({.className = "MemoryCard"});
  std::erase_if(found, [&](const auto& card) {
    return (app.find({.art = card->name()}, panel.get()) != nullptr) != wanted;
  });
  return found;
}

/// Nothing shows when the cards begin to take picks, except that a tapped one then lights up.
bool tryPick(TestApp& app, const rt::DisplayObject& card) {
  if (&app.hit(card.stageBounds().center()) != &card)
    return false;
  app.tap(card);
  app.step();
  const auto glow = app.find({.art = "glowFrame"}, &card);
  return glow && glow->alpha() > 0;
}

} // namespace

std::vector<rt::Ref<rt::DisplayObject>> wantedCards(const TestApp& app) {
  return cards(app, true);
}

std::vector<rt::Ref<rt::DisplayObject>> unwantedCards(const TestApp& app) {
  return cards(app, false);
}

Outcome solveMemory(TestApp& app, int mostMoves) {
  return playWhileShown(app, "MemoryCard", mostMoves, [&] {
    const auto wanted = wantedCards(app);
    if (!wanted.empty() && tryPick(app, *wanted.front()))
      std::for_each(wanted.begin() + 1, wanted.end(), [&](const auto& card) { app.tap(*card); });
    app.wait(GLANCE_SECONDS);
    return true;
  });
}

} // namespace test
