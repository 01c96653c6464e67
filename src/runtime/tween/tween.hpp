#pragma once

#include "runtime/core/geometry.hpp"
#include "runtime/core/object.hpp"
#include "runtime/display/filters.hpp"
#include "runtime/tween/ease.hpp"

namespace rt {

/// Which older tweens of the same target a tween ends when it takes its first step.
enum class Overwrite {
  None,
  /// Running ones lose the properties that this one moves. The default, until that is changed.
  SameProperties,
  /// All that were created before it.
  Preexisting
};

/// Moves properties of a target from where they stand at its first step to given values, landing on them
/// exactly. Start one with `Object::tween` and describe it in the same expression:
///
///     tween(_shell, 0.7).alpha(0).then(this, &Pearl::offerPearl);
///
/// It ends, without completing, with its owner or its target. Tweens that are due in one frame complete
/// in the order of their creation. To end one early, keep it as a `Task`.
class RT_API Tween final : public Job {
public:
  static constexpr int FOREVER = -1;

  Tween(Object& target, double seconds);
  ~Tween() override;

  Tween& x(double to);
  Tween& y(double to);
  Tween& position(Point to) { return x(to.x).y(to.y); }
  Tween& position(double toX, double toY) { return x(toX).y(toY); }
  Tween& scaleX(double to);
  Tween& scaleY(double to);
  Tween& scale(double to) { return scaleX(to).scaleY(to); }
  Tween& rotation(double degrees);
  Tween& alpha(double to);
  /// These move the target's filter of that kind, adding one without effect if it has none. A filter
  /// that ends without effect is removed.
  Tween& glow(const GlowFilter& to);
  Tween& blur(const BlurFilter& to);
  Tween& tint(Color color, double amount) { return colorTransform(ColorTransform::tint(color, amount)); }
  Tween& colorTransform(const ColorTransform& to);
  /// Round a circle, clockwise from the point to the right of its centre.
  Tween& circle(Point center, double radius, double fromDegrees, double toDegrees);
  /// Of a clip, which it stops.
  Tween& frame(int to);
  /// Of a sound channel.
  Tween& volume(double to);

  /// The default is `QuadOut`.
  Tween& ease(Ease ease);
  Tween& delay(double seconds);
  /// Runs that many more times; with `yoyo`, every other run goes backwards.
  Tween& repeat(int times);
  Tween& yoyo();
  Tween& overwrite(Overwrite rule);

  /// Called after every step, and at the end. The handlers are the owner's.
  Tween& onUpdate(std::function<void()> handler);
  Tween& then(std::function<void()> handler);
  template <class C, class Method>
  Tween& then(Borrowed<Object> owner, Method C::*method) {
    return then(owner->bound(method));
  }

  /// Ends every tween of a target where it stands, whoever owns it.
  static void killTweensOf(Borrowed<const Object> target);
  static bool isTweening(Borrowed<const Object> target);
  /// For all tweens that name no rule, for the rest of the run.
  static void setDefaultOverwrite(Overwrite rule);

private:
  friend class TweenEngine;
  enum class Property;
  struct Track;

  template <class T, class V>
  Tween& track(Property property, V to, std::function<V(T&)> read, std::function<void(T&, const V&)> write);
  template <class T>
  T& targetAs() const;
  void step();
  void begin();
  void yield(const Tween& newer);

  Weak<Object> _target;
  std::vector<Track> _tracks;
  double _start;
  double _duration;
  Ease _ease = Ease::QuadOut;
  int _repeats = 0;
  bool _yoyo = false;
  bool _begun = false;
  Overwrite _overwrite;
  std::function<void()> _onUpdate;
  std::function<void()> _onComplete;
};

/// Tweens each of the targets as `describe` says, each starting `gap` seconds after the one before, and
/// calls `whenDone` when the last completes.
template <class Targets>
void stagger(Object& owner, const Targets& targets, double seconds, double gap,
             const std::function<void(Tween&)>& describe, std::function<void()> whenDone = nullptr) {
  Tween* last = nullptr;
  int index = 0;
  for (const auto& target : targets) {
    last = &owner.tween(target, seconds).delay(gap * index++);
    describe(*last);
  }
  if (last && whenDone)
    last->then(std::move(whenDone));
}

} // namespace rt
