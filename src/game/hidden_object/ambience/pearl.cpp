/*
 * Runs a clam through a repeating cycle of close, waitClosed, open and offerPearl, each step
 * started by the tween or delay of the one before. The pearl takes taps only between offerPearl
 * and the next close. PEARLS_COUNT in globals() is the shared purse: a tap here adds to it and a
 * hint takes from it.
 */
#include "game/hidden_object/ambience/pearl.hpp"

#include "game/flow/constants.hpp"
#include "game/flow/event_manager.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/loading/art_library.hpp"
#include "runtime/tween/tween.hpp"

namespace game {
namespace {

constexpr rt::Point PEARL_POSITION{70, 70};

constexpr double DROP_FROM_Y = -100;
constexpr double SINK_SECONDS = 4;
constexpr double SWAY_WIDTH = 55;
constexpr double SWAY_DEGREES = 10;
constexpr double SWAY_SECONDS = 0.9;
constexpr int SWAY_LEGS = 4;

constexpr double FADE_SECONDS = 0.7;
constexpr double SHORTEST_WAIT = 10;
constexpr double LONGEST_WAIT = 25;
constexpr double OPEN_SECONDS = 3;
constexpr double STAYS_EMPTY_CHANCE = 0.4;
constexpr double TAKE_SECONDS = 0.4;

} // namespace

// Children are added in the order in which the class declares its members: open shell, pearl, then
// the closed shell that covers both.
Pearl::Pearl(rt::Point restingPoint)
    : _openShell(add<rt::Bitmap>(rt::library().picture("shellOpen"))), _pearl(add<rt::Sprite>()),
      _closedShell(add<rt::Bitmap>(rt::library().picture("shellClose"))),
      _bubbles(rt::library().clip("bomble")) {
  // Only the pearl takes taps; those on the shell go to whatever lies behind it.
  setMouseEnabled(false);
  _openShell->setAlpha(0);
  _pearl->add<rt::Bitmap>(rt::library().picture("pearl"));
  _pearl->setPosition(PEARL_POSITION);
  // Without its bubbles the shell still offers its pearls.
  if (_bubbles) {
    _bubbles->setInteractive(false);
    _bubbles->setX(width() / 2);
    addChild(_bubbles);
  }

  listen(_pearl, rt::PointerEvent::CLICK, &Pearl::onPearlTapped);
  listenOnce(this, rt::Event::REMOVED_FROM_STAGE, &Pearl::destroy);
  arrive(restingPoint);
  close();
}

// Four sways of 0.9 seconds take 3.6 of the 4 seconds of sinking, and their even number brings the
// clam back upright over its resting point. Overwrite::None lets the sway run beside the sinking.
void Pearl::arrive(rt::Point restingPoint) {
  setPosition(restingPoint.x, DROP_FROM_Y);
  tween(this, SINK_SECONDS).y(restingPoint.y).ease(rt::Ease::Linear);
  tween(this, SWAY_SECONDS)
      .x(restingPoint.x + SWAY_WIDTH)
      .rotation(SWAY_DEGREES)
      .ease(rt::Ease::SineInOut)
      .repeat(SWAY_LEGS - 1)
      .yoyo()
      .overwrite(rt::Overwrite::None);
}

void Pearl::close() {
  _pearl->setMouseEnabled(false);
  _closedShell->setVisible(true);
  tween(_closedShell, FADE_SECONDS).alpha(1).then(this, &Pearl::waitClosed);
  tween(_openShell, FADE_SECONDS).alpha(0);
}

// A pearl that was not taken stays; a taken one is replaced about six times in ten.
void Pearl::waitClosed() {
  if (!_pearl->visible())
    _pearl->setVisible(rt::random() > STAYS_EMPTY_CHANCE);
  if (_bubbles)
    _bubbles->gotoAndStop(1);
  after(Constants::getRandom(SHORTEST_WAIT, LONGEST_WAIT), &Pearl::open);
}

void Pearl::open() {
  if (_bubbles)
    _bubbles->play();
  tween(_closedShell, FADE_SECONDS).alpha(0).then(this, &Pearl::offerPearl);
  tween(_openShell, FADE_SECONDS).alpha(1);
}

void Pearl::offerPearl() {
  _pearl->setMouseEnabled(true);
  _closedShell->setVisible(false);
  after(OPEN_SECONDS, &Pearl::close);
}

// With three pearls held, a tap takes nothing but still posts PEARL_TAKED. Otherwise taps are shut
// off at once, so the fading pearl counts once, and its alpha returns to 1 while it is invisible,
// ready for its next showing.
void Pearl::onPearlTapped() {
  if (globals().PEARLS_COUNT < MOST_HELD) {
    _pearl->setMouseEnabled(false);
    ++globals().PEARLS_COUNT;
    tween(_pearl, TAKE_SECONDS).alpha(0).then([this] {
      _pearl->setVisible(false);
      _pearl->setAlpha(1);
    });
  }
  bus().post(CustomEvents::PEARL_TAKED);
}

} // namespace game
