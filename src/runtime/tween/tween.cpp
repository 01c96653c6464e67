/*
 * Runs tweens from one engine that steps them in the frame's tween phase. `Object::tween` creates
 * a tween and adds it to the engine's list, and the chained calls then fill in its settings. The
 * first step after the delay takes properties from older tweens of the target and reads the start
 * values; each step applies the tracks, and the last one cancels the tween before its handlers
 * run.
 */
#include "runtime/tween/tween.hpp"

#include "runtime/core/runtime.hpp"
#include "runtime/core/scheduler.hpp"
#include "runtime/core/single.hpp"
#include "runtime/tween/track.hpp"

#include <algorithm>
#include <cmath>

namespace rt {

/// Steps every tween once a frame, oldest first.
class TweenEngine final : public Object {
public:
  TweenEngine() {
    Runtime::current().scheduler().addFrameCall(*this, Phase::Tweens, bound(&TweenEngine::step),
                                                Job::Kind::Other);
  }

  std::vector<Ref<Tween>> tweensOf(const Object* target) const {
    auto found = tweens.active();
    std::erase_if(found, [target](const Ref<Tween>& tween) { return tween->_target.get() != target; });
    return found;
  }

  JobList<Tween> tweens;
  Overwrite defaultOverwrite = Overwrite::SameProperties;

private:
  void step() {
    // Checked again for each tween, because the step or a handler of an earlier one may have
    // cancelled it.
    for (const auto& tween : tweens.active())
      if (tween->isActive())
        tween->run([&] { tween->step(); });
  }
};

Tween& Object::tween(Borrowed<Object> target, double seconds) {
  const auto started = Job::start<Tween>(*this, *target, seconds);
  single<TweenEngine>().tweens.add(started);
  return *started;
}

Tween::Tween(Object& target, double seconds)
    : Job(Kind::Tween), _target(&target), _start(now()), _duration(std::max(0.0, seconds)),
      _overwrite(single<TweenEngine>().defaultOverwrite) {}

Tween::~Tween() = default;

Tween& Tween::ease(Ease ease) {
  _ease = ease;
  return *this;
}

Tween& Tween::delay(double seconds) {
  // Counts from this call and replaces an earlier delay instead of adding to it.
  _start = now() + seconds;
  return *this;
}

Tween& Tween::repeat(int times) {
  _repeats = times;
  return *this;
}

Tween& Tween::yoyo() {
  _yoyo = true;
  return *this;
}

Tween& Tween::overwrite(Overwrite rule) {
  _overwrite = rule;
  return *this;
}

Tween& Tween::onUpdate(std::function<void()> handler) {
  _onUpdate = std::move(handler);
  return *this;
}

Tween& Tween::then(std::function<void()> handler) {
  _onComplete = std::move(handler);
  return *this;
}

void Tween::killTweensOf(Borrowed<const Object> target) {
  for (const auto& tween : single<TweenEngine>().tweensOf(target.get()))
    tween->cancel();
}

bool Tween::isTweening(Borrowed<const Object> target) {
  return !single<TweenEngine>().tweensOf(target.get()).empty();
}

void Tween::setDefaultOverwrite(Overwrite rule) {
  single<TweenEngine>().defaultOverwrite = rule;
}

void Tween::step() {
  if (!_target || !_target->isAlive()) {
    cancel();
    return;
  }
  const double elapsed = now() - _start;
  if (elapsed < -Scheduler::TOLERANCE)
    return;
  const Ref<Object> pinned = _target->pin();
  if (!_begun)
    begin();

  const double runs = _repeats == FOREVER ? INFINITY : _repeats + 1;
  // A duration of zero is tested first, which also keeps it out of the division below.
  const bool finished = _duration == 0 || elapsed + Scheduler::TOLERANCE >= _duration * runs;
  double run = std::max(_repeats, 0);
  // The whole part is the number of runs completed, the rest the share of the current one. With 2
  // seconds, one repeat and yoyo, 3.5 seconds give run 1 and 0.75, so `forward` is 0.25. When
  // finished, `run` keeps the number of repeats, and this tween ends at 0, its start value.
  const double t = finished ? 1 : std::modf(std::max(0.0, elapsed) / _duration, &run);
  const double forward = _yoyo && std::fmod(run, 2) == 1 ? 1 - t : t;
  for (const Track& track : _tracks)
    track.apply(finished ? forward : eased(_ease, forward));

  if (finished)
    cancel();
  if (_onUpdate)
    _onUpdate();
  if (finished && _onComplete)
    _onComplete();
}

void Tween::begin() {
  _begun = true;
  if (_overwrite != Overwrite::None) {
    // Relies on the list being in order of creation: whatever comes after this tween is newer and
    // is left alone.
    for (const auto& older : single<TweenEngine>().tweensOf(_target.get())) {
      if (older.get() == this)
        break;
      older->yield(*this);
    }
  }
  for (Track& track : _tracks)
    track.apply = track.begin();
}

void Tween::yield(const Tween& newer) {
  const auto isTaken = [&](const Track& track) {
    return std::ranges::find(newer._tracks, track.property, &Track::property) != newer._tracks.end();
  };
  // Under SameProperties, a tween still waiting to begin keeps all its tracks. A running one is
  // cancelled only if it loses its last track here, so one that never had any, and merely waits to
  // call its handler, goes on.
  if (newer._overwrite == Overwrite::Preexisting ||
      (_begun && std::erase_if(_tracks, isTaken) > 0 && _tracks.empty()))
    cancel();
}

} // namespace rt
