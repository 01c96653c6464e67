/*
 * Builds the tracks through which a tween moves its target. Each property method hands `track` an
 * end value, a way to read the current value and a way to write a new one; the track reads the
 * start when the tween begins and from then on writes a mix of the two for each progress. Glow and
 * blur find and replace their entry in the object's filter list, and a circle is made of two
 * tracks that share one angle.
 */
#include "runtime/audio/sound.hpp"
#include "runtime/display/clip.hpp"
#include "runtime/tween/track.hpp"

#include <cmath>

namespace rt {
namespace {

// `std::lerp` is exact at both ends, which is what lands a tween on its value.

double mix(double from, double to, double progress) {
  // Progress may leave the range from 0 to 1, as some eases overshoot: BackIn gives -0.0875 at
  // half time, so a move from 0 to 100 then stands at -8.75.
  return std::lerp(from, to, progress);
}

// Since `to` is a copy that becomes the result, a field that is not listed has its end value from
// the first step on. The colour of a glow changes that way, at once, while its strength and size
// move gradually.
template <class T>
T mixFields(const T& from, T to, double progress, std::initializer_list<double T::*> fields) {
  for (const auto field : fields)
    to.*field = mix(from.*field, to.*field, progress);
  return to;
}

GlowFilter mix(const GlowFilter& from, const GlowFilter& to, double progress) {
  using F = GlowFilter;
  return mixFields(from, to, progress, {&F::alpha, &F::blurX, &F::blurY, &F::strength});
}

BlurFilter mix(const BlurFilter& from, const BlurFilter& to, double progress) {
  return mixFields(from, to, progress, {&BlurFilter::blurX, &BlurFilter::blurY});
}

ColorTransform mix(const ColorTransform& from, const ColorTransform& to, double progress) {
  using C = ColorTransform;
  return mixFields(from, to, progress,
                   {&C::redMultiplier, &C::greenMultiplier, &C::blueMultiplier, &C::redOffset,
                    &C::greenOffset, &C::blueOffset});
}

template <class F>
F filterOf(const DisplayObject& object, const F& fallback) {
  for (const Filter& filter : object.filters())
    if (const F* found = std::get_if<F>(&filter))
      return *found;
  return fallback;
}

template <class F>
void replaceFilter(DisplayObject& object, const F& replacement, bool hasEffect) {
  // The new filter goes in where the old one was taken out, which keeps the order of the others;
  // without an old one it goes to the end. Only the first filter of the kind is touched, the same
  // one that `filterOf` reads.
  Filters filters = object.filters();
  auto at = filters.begin();
  while (at != filters.end() && !std::holds_alternative<F>(*at))
    ++at;
  if (at != filters.end())
    at = filters.erase(at);
  if (hasEffect)
    filters.insert(at, replacement);
  object.setFilters(std::move(filters));
}

} // namespace

// Throws while the tween is being described, before the track is added, and not later in a frame.
template <class T>
T& Tween::targetAs() const {
  T* target = dynamic_cast<T*>(_target.get());
  return target ? *target : throw Error("The tween's target has no such property.");
}

template <class T, class V>
Tween& Tween::track(Property property, V to, std::function<V(T&)> read,
                    std::function<void(T&, const V&)> write) {
  // Works in two stages: the outer function runs once, in `Tween::begin`, and fixes `from`, so a
  // delayed tween starts from where the target stands after the delay. The target is held as a
  // plain pointer, which relies on `Tween::step` checking and pinning the target before it calls
  // either stage.
  _tracks.push_back({property, [target = &targetAs<T>(), to, read, write]() -> Track::Apply {
                       return [=, from = read(*target)](double progress) {
                         write(*target, mix(from, to, progress));
                       };
                     }});
  return *this;
}

Tween& Tween::x(double to) {
  return track<DisplayObject, double>(Property::X, to, &DisplayObject::x, &DisplayObject::setX);
}

Tween& Tween::y(double to) {
  return track<DisplayObject, double>(Property::Y, to, &DisplayObject::y, &DisplayObject::setY);
}

Tween& Tween::scaleX(double to) {
  return track<DisplayObject, double>(Property::ScaleX, to, &DisplayObject::scaleX,
                                      &DisplayObject::setScaleX);
}

Tween& Tween::scaleY(double to) {
  return track<DisplayObject, double>(Property::ScaleY, to, &DisplayObject::scaleY,
                                      &DisplayObject::setScaleY);
}

Tween& Tween::rotation(double degrees) {
  return track<DisplayObject, double>(Property::Rotation, degrees, &DisplayObject::rotation,
                                      &DisplayObject::setRotation);
}

Tween& Tween::alpha(double to) {
  return track<DisplayObject, double>(Property::Alpha, to, &DisplayObject::alpha, &DisplayObject::setAlpha);
}

Tween& Tween::glow(const GlowFilter& to) {
  // Takes the end colour and no size, so a glow on an unlit object grows out of nothing in its own
  // colour.
  const GlowFilter unlit{.color = to.color, .alpha = 0, .blurX = 0, .blurY = 0, .strength = 1};
  return track<DisplayObject, GlowFilter>(
      Property::Glow, to, [unlit](DisplayObject& object) { return filterOf(object, unlit); },
      [](DisplayObject& object, const GlowFilter& glow) { replaceFilter(object, glow, glow.alpha > 0); });
}

Tween& Tween::blur(const BlurFilter& to) {
  return track<DisplayObject, BlurFilter>(
      Property::Blur, to,
      [](DisplayObject& object) {
        return filterOf(object, BlurFilter{0, 0});
      },
      [](DisplayObject& object, const BlurFilter& blur) {
        replaceFilter(object, blur, blur.blurX > 0 || blur.blurY > 0);
      });
}

Tween& Tween::colorTransform(const ColorTransform& to) {
  return track<DisplayObject, ColorTransform>(Property::Color, to, &DisplayObject::colorTransform,
                                              &DisplayObject::setColorTransform);
}

// Both tracks mix the angle, not the coordinate, and get the same progress, which keeps the target
// on the circle. Round (100, 100) with radius 50, halfway from 0 to 90 degrees is 45, which gives
// about (135.4, 135.4). The target's own position is never read, so it jumps to the starting angle
// at the first step.
Tween& Tween::circle(Point center, double radius, double fromDegrees, double toDegrees) {
  const auto start = [fromDegrees](DisplayObject&) { return fromDegrees; };
  track<DisplayObject, double>(Property::X, toDegrees, start, [=](DisplayObject& object, double degrees) {
    object.setX(center.x + radius * std::cos(radians(degrees)));
  });
  return track<DisplayObject, double>(Property::Y, toDegrees, start,
                                      [=](DisplayObject& object, double degrees) {
                                        object.setY(center.y + radius * std::sin(radians(degrees)));
                                      });
}

Tween& Tween::frame(int to) {
  // Frames are mixed as fractions and rounded to the nearest: from 1 to 4, progress 0.5 gives 2.5
  // and so frame 3.
  return track<Clip, double>(Property::Frame, to, &Clip::currentFrame, [](Clip& clip, double frame) {
    clip.gotoAndStop(static_cast<int>(std::lround(frame)));
  });
}

Tween& Tween::volume(double to) {
  return track<SoundChannel, double>(Property::Volume, to, &SoundChannel::volume, &SoundChannel::setVolume);
}

} // namespace rt
