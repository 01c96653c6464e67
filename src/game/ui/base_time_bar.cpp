/*
 * Stacks background, fill and frame into a bar and lets the clock's ticks run its count down.
 * After init each tick goes to onTick, which takes a step through calculateScale on every
 * frequency-th one and cancels the listener when the end is reached. The fill is shortened by
 * narrowing its mask, so redrawTimeBar can also be called alone with any value.
 */
#include "game/ui/base_time_bar.hpp"

#include "game/flow/time_manager.hpp"
#include "runtime/display/bitmap.hpp"
#include "runtime/display/shape.hpp"
#include "runtime/loading/art_library.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr double MASK_INSET = 10;
constexpr double MASK_CORNER_RADIUS = 2.5;
constexpr rt::Point NUMBER_POSITION{-18, 50};
constexpr rt::DropShadowFilter NUMBER_SHADOW{.distance = 2, .blurX = 3, .blurY = 3, .strength = 0.8};

} // namespace

// A frequency below 1 is raised to 1, because onTick divides by it.
BaseTimeBar::BaseTimeBar(const Options& options)
    : _start(options.start), _end(options.end), _frequency(std::max(options.frequency, 1)),
      _currentStart(options.start) {
  if (!options.background.empty())
    add<rt::Bitmap>(rt::library().picture(options.background));
  addFill(options);
  add<rt::Bitmap>(rt::library().picture(options.frame));

  // Measured once, before the layers move. The mask is skipped to keep its inset, and the number
  // is added later so that centring does not shift it.
  const double barWidth = width();
  for (const auto& layer : children())
    if (!layer->isMask())
      layer->setX((barWidth - layer->width()) / 2);

  if (options.isTimeText) {
    _timeTxt = add<Text>(
        std::to_string(_start),
        TextStyle{.font = face::TIMES_BOLD, .size = 28, .color = 0x84684F, .filters = {NUMBER_SHADOW}});
    _timeTxt->setPosition(NUMBER_POSITION);
  }
}

void BaseTimeBar::init() {
  TimeManager& clock = TimeManager::getInstance();
  if (clock.isStop())
    clock.startTime();
  _ticks = listen(clock, CustomEvents::TIME_TICK, &BaseTimeBar::onTick);
}

void BaseTimeBar::redrawTimeBar(int currentValue) {
  // A drawn fill has no mask and stays as it is. From a start of 60, a value of 45 gives 0.75 and
  // 70 is held at 1; a start of 0 gives an empty bar without dividing.
  if (const auto& fillMask = _progressBar->mask())
    fillMask->setScaleX(_start > 0 ? std::clamp(static_cast<double>(currentValue) / _start, 0.0, 1.0) : 0);
}

void BaseTimeBar::onTick() {
  // The counter begins at 1, so a frequency of 3 steps on the third tick, not the first. From 5 to
  // 0 at a frequency of 2 the bar stops after ten ticks.
  if (_currentFrequency++ % _frequency == 0)
    calculateScale();
  if (hasEnded())
    _ticks.cancel();
}

void BaseTimeBar::calculateScale() {
  redrawTimeBar(--_currentStart);
  if (_timeTxt)
    _timeTxt->updateText(_currentStart);
}

void BaseTimeBar::addFill(const Options& options) {
  if (options.progressBarGraph.empty()) {
    _progressBar = add<rt::Shape>(rt::Rect{0, 0, options.fill.width, options.fill.height}, options.fillColor,
                                  options.alpha);
    _progressBar->setPosition(options.fill.topLeft());
    _progressBar->setRotation(options.rotation);
    return;
  }

  _progressBar = rt::make<rt::Bitmap>(rt::library().picture(options.progressBarGraph));
  // Inset on both sides: a picture 200 wide gets a mask of 180 at x = 10. Its rectangle begins at
  // its own x = 0, so scaling keeps the left edge in place.
  const auto fillMask = add<rt::Shape>(
      rt::Figure{.rect = {0, 0, _progressBar->width() - 2 * MASK_INSET, _progressBar->height()},
                 .cornerRadius = MASK_CORNER_RADIUS});
  fillMask->setX(MASK_INSET);
  fillMask->setRotation(options.rotation);
  _progressBar->setMask(fillMask);
  addChild(_progressBar);
}

} // namespace game
