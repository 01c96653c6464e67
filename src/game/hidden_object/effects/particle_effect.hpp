#pragma once

#include "runtime/display/sprite.hpp"

namespace game {

/// A burst that steps itself on a timer of its own until it leaves the display. It takes no taps.
class ParticleEffect : public rt::Sprite {
public:
  static constexpr std::string_view EXPLOSION_FINISHED = "explosionFinished";

  void destroy() override;

protected:
  ParticleEffect();

  void startStepping(double interval);
  virtual void step() = 0;
  /// Leaves the effect empty and inert, and announces its end.
  void finish();

private:
  void stop();

  rt::Task _stepping;
};

} // namespace game
