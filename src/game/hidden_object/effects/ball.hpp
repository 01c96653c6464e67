#pragma once

#include "runtime/display/sprite.hpp"

namespace game {

/// The ring of a hint: a stream of sparkles that circle a point, from when the ring is put on the display.
class Ball final : public rt::Sprite {
public:
  /// There is one stream, whatever `num` says.
  Ball(rt::Point centre, double radius, int num = 1);

  /// Adds no more sparkles; those under way finish their paths, and then the ring leaves the display.
  void destroy() override;

private:
  void addSparkle();
  void leaveWhenEmpty();

  rt::Point _centre;
  double _radius;
  rt::Task _sparkling;
};

} // namespace game
