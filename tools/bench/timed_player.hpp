#pragma once

#include "play/player.hpp"
#include "runtime/render/cairo_renderer.hpp"
#include "timing.hpp"

namespace bench {

/// A player who draws every frame, as a window would, and times those that are to be measured. A frame is the
/// handling of the input before it, the application's logic and the drawing; the player's own thinking is no
/// part of it.
class TimedPlayer final : public test::Player {
public:
  /// Answers where the cost of the frame just drawn belongs; null leaves it out.
  using Sorter = std::function<Costs*()>;

  TimedPlayer();

  /// Times the frames that `play` runs, one straight after the other.
  void record(const Sorter& sorter, const std::function<void()>& play);
  void record(Costs& costs, const std::function<void()>& play);
  /// Draws the screen and lets the work in the background end, as it does while someone takes a look.
  void look();

  void run(const std::function<void()>& code) override;
  void step() override;

private:
  rt::CairoRenderer _renderer;
  Sorter _sorter;
  Cost _frame;
};

} // namespace bench
