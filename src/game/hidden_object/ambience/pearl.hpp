#pragma once

#include "runtime/display/bitmap.hpp"
#include "runtime/display/clip.hpp"

namespace game {

/// A clam that opens now and then and offers a pearl, which pays for one hint. It sinks into place by
/// itself, ignores the game's clock, and ends when it leaves the display.
class Pearl final : public rt::Sprite {
public:
  static constexpr int MOST_HELD = 3;

  explicit Pearl(rt::Point restingPoint);

private:
  void arrive(rt::Point restingPoint);
  void close();
  void waitClosed();
  void open();
  void offerPearl();
  void onPearlTapped();

  rt::Ref<rt::Bitmap> _openShell;
  rt::Ref<rt::Sprite> _pearl;
  rt::Ref<rt::Bitmap> _closedShell;
  /// Null when the package has none.
  rt::Ref<rt::Clip> _bubbles;
};

} // namespace game
