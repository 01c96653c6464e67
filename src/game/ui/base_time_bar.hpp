#pragma once

#include "game/ui/text.hpp"
#include "runtime/display/picture.hpp"
#include "runtime/display/sprite.hpp"

namespace game {

/// A framed bar that counts down with the game's clock, or shows any value that it is given.
class BaseTimeBar : public rt::Sprite {
public:
  struct Options {
    /// Library names. The background may be left out; without `progressBarGraph` the fill is drawn.
    std::string frame;
    std::string background;
    std::string progressBarGraph;
    /// The full count, and the count at which the bar stops.
    int start = 0;
    int end = 0;
    /// Ticks to a step.
    int frequency = 1;
    /// The drawn fill. It is centred across the bar, whatever its x.
    rt::Rect fill;
    rt::Color fillColor = 0x000000;
    double alpha = 1;
    /// Of the drawn fill, or of the picture's mask.
    double rotation = 0;
    /// Whether the count is shown as a number.
    bool isTimeText = false;
  };

  explicit BaseTimeBar(const Options& options);

  /// Starts the clock if it is stopped, and counts its ticks.
  virtual void init();
  /// Fills a picture bar to `currentValue` of its full count.
  virtual void redrawTimeBar(int currentValue);
  /// For a bar that can start over; this one is replaced instead.
  virtual void resetTimeBar() {}
  /// The count that remains.
  int currentStart() const { return _currentStart; }

  /// For the bar's owner; the bar never changes it.
  int currentTime = 0;

protected:
  /// Takes a step on every `frequency`-th tick, and stops listening at the end.
  virtual void onTick();
  /// One step: the count falls by one and is shown.
  virtual void calculateScale();

  int start() const { return _start; }
  bool hasEnded() const { return _currentStart <= _end; }
  /// The fill.
  rt::DisplayObject& progressBar() const { return *_progressBar; }

private:
  void addFill(const Options& options);

  int _start;
  int _end;
  int _frequency;
  int _currentStart;
  int _currentFrequency = 1;
  rt::Task _ticks;
  rt::Ref<rt::DisplayObject> _progressBar;
  rt::Ref<Text> _timeTxt;
};

} // namespace game
