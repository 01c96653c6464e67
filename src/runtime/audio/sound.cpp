/*
 * Plays sounds on two tracks that run side by side: the mixer makes the voice audible, while the
 * clock and a timer decide position and completion. Sound::play() decodes on first use and starts
 * a new channel, which a shared list then keeps alive. Every ending, by timer, stop() or
 * unloading, goes through retire(), which takes the channel off that list.
 */
#include "runtime/audio/sound.hpp"

#include "runtime/audio/mixer.hpp"
#include "runtime/core/outside.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/scheduler.hpp"
#include "runtime/core/single.hpp"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

/// Keeps channels alive while they play.
struct Playing {
  std::vector<Ref<SoundChannel>> channels;
};

} // namespace

struct SoundChannel::State {
  Ref<Voice> voice = std::make_shared<Voice>();
  double volume = 1;
  /// The position when it stopped; while it plays, the position at the time `since`.
  double position = 0;
  double since = 0;
  Task end;
  bool playing = false;
};

SoundChannel::SoundChannel() : _state(std::make_unique<State>()) {}

SoundChannel::~SoundChannel() = default;

bool SoundChannel::isPlaying() const {
  return _state->playing;
}

// The position is worked out before retire() clears the playing flag, while the clock still
// counts.
void SoundChannel::stop() {
  _state->voice->stopped = true;
  retire(position());
}

// A 4-second sound started at second 1 is, 5 seconds later, at 6 modulo 4, so at second 2 of its
// repeat. The early return also covers a channel never started, whose voice has no samples.
double SoundChannel::position() const {
  if (!isPlaying())
    return _state->position;
  return std::fmod(_state->position + now() - _state->since, _state->voice->samples->seconds());
}

double SoundChannel::volume() const {
  return _state->volume;
}

void SoundChannel::setVolume(double volume) {
  // Written this way round, the test turns NaN into 0 as well as negatives. A volume of 1.5 is
  // reported back as 1.5 but played at 1.
  _state->volume = volume > 0 ? volume : 0;
  _state->voice->volume = static_cast<float>(std::min(_state->volume, 1.0));
}

int SoundChannel::playingCount() {
  return static_cast<int>(single<Playing>().channels.size());
}

void SoundChannel::start(Ref<const Samples> samples, const Playback& playback) {
  const double length = samples->seconds();
  _state->position = playback.start > 0 && playback.start < length ? playback.start : 0;
  _state->since = now();
  _state->playing = true;

  Voice& voice = *_state->voice;
  voice.samples = std::move(samples);
  voice.frame = static_cast<std::size_t>(_state->position * Samples::RATE);
  voice.repeats = std::max(0, playback.repeats);
  // With 4 seconds, a start at 1 and 2 repeats, 4 * 3 - 1 leaves 11 seconds. Adding 1.0 keeps the
  // sum in floating point, so a huge repeat count cannot overflow.
  const double remaining = length * (voice.repeats + 1.0) - _state->position;
  // The voice must be complete by now, as the device's thread may read it as soon as it is added.
  Mixer::instance().add(_state->voice);
  single<Playing>().channels.push_back(ref(this));

  // The voice is left to run out by itself: the device lags a little behind the clock.
  const auto complete = [this, length] {
    // Retiring comes first, so listeners find the channel idle, with its position at the full
    // length.
    retire(length);
    dispatch(Event::COMPLETE);
  };
  _state->end = Runtime::current().scheduler().addTimer(*this, remaining, false, complete, Job::Kind::Other);
}

void SoundChannel::retire(double position) {
  // Only the first ending counts; a stop() from a COMPLETE listener does nothing here.
  if (!std::exchange(_state->playing, false))
    return;
  _state->position = position;
  _state->end.cancel();
  // Taken before the erase, because the list may hold the last reference to this channel.
  releaseLater(pin());
  std::erase(single<Playing>().channels, ref(this));
}

void SoundChannel::domainUnloaded() {
  stop();
  EventDispatcher::domainUnloaded();
}

struct Sound::State {
  std::string name;
  std::function<Bytes()> read;
  Ref<const Samples> decoded;

  const Ref<const Samples>& samples() {
    if (decoded)
      return decoded;
    try {
      decoded = std::make_shared<Samples>(Samples::decode(read()));
    } catch (const Error& error) {
      reportError("Cannot play the sound " + name + ": " + error.what());
      // An empty result is kept like a good one, so a failure is reported once and not read again.
      decoded = std::make_shared<Samples>();
    }
    return decoded;
  }
};

Sound::Sound(std::string name, std::function<Bytes()> read)
    : _state(new State{std::move(name), std::move(read)}) {}

Sound::~Sound() = default;

const std::string& Sound::name() const {
  return _state->name;
}

double Sound::duration() const {
  return _state->samples()->seconds();
}

Ref<SoundChannel> Sound::play(const Playback& playback) const {
  auto channel = make<SoundChannel>();
  channel->setVolume(playback.volume);
  // An empty sound gives back an idle channel that never raises COMPLETE. The check also keeps a
  // zero length out of the modulo in position().
  if (channel->isAlive() && duration() > 0) {
    Runtime::current().outside().soundStarted(name());
    channel->start(_state->samples(), playback);
  }
  return channel;
}

} // namespace rt
