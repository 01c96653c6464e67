/*
 * Shows a text, plays one tween on it and then removes it. The constructor picks the wording, the
 * colour and the motion: the bad kind swells in place, while the other also fades and drifts
 * towards the panel. Both finish in `end`, which animates the panel's score field if there is a
 * panel; no score is changed here.
 */
#include "game/hidden_object/effects/bad_click.hpp"

#include "game/hidden_object/panel/panel_ho.hpp"
#include "game/ui/text.hpp"
#include "runtime/tween/tween.hpp"

#include <cmath>

namespace game {
namespace {

constexpr rt::Color PENALTY_COLOR = 0xFF0000;
constexpr rt::Color PREMIUM_COLOR = 0x00FF00;
constexpr double FINAL_SCALE = 2;
constexpr double SWELL_SECONDS = 0.7;
constexpr double DRIFT_SECONDS = 1.2;
constexpr double DRIFT_ALPHA = 0.3;
constexpr rt::Point HINT_COUNTER{880, 535};

} // namespace

BadClick::BadClick(bool isBad) {
  setInteractive(false);
  const auto text = add<Text>(
      isBad ? "-25" : "+25",
      TextStyle{.font = "_AdobeHebrewBold", .size = 26, .color = isBad ? PENALTY_COLOR : PREMIUM_COLOR});
  text->setPosition(std::floor(text->width() / 2), std::floor(text->height() / 2));

  rt::Tween& motion = tween(this, isBad ? SWELL_SECONDS : DRIFT_SECONDS);
  motion.scale(FINAL_SCALE).then(this, &BadClick::end);
  // The height is read now, before the text has grown, so the target stays fixed during the drift.
  if (!isBad)
    motion.alpha(DRIFT_ALPHA).position(HINT_COUNTER.x, HINT_COUNTER.y - height());
}

void BadClick::end() {
  if (PanelHo* panel = PanelHo::instance())
    panel->animScoreFieldUp();
  destroy();
}

} // namespace game
