/*
 * Loads a WAV from memory and brings it to the mixer's format, by a plain copy if it already
 * matches and through an SDL stream otherwise.
 */
#include "runtime/audio/samples.hpp"

#include "runtime/core/error.hpp"

#include <SDL.h>

#include <memory>

namespace rt {

Samples Samples::decode(std::string_view wav) {
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  // The argument 1 makes SDL close the memory reader itself, even on failure.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &data, &size))
    throw Error(SDL_GetError());
  const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(data, SDL_FreeWAV);

  Samples samples;
  if (format.format == AUDIO_S16SYS && format.channels == CHANNELS && format.freq == RATE) {
    const auto* first = reinterpret_cast<const std::int16_t*>(data);
    samples.values.assign(first, first + size / sizeof *first);
    return samples;
  }

  const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converter(
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, CHANNELS, RATE),
      SDL_FreeAudioStream);
  // Flushing releases the tail that the converter holds back for resampling; without it the end
  // would be missing.
  if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0 ||
      SDL_AudioStreamFlush(converter.get()) != 0)
    throw Error(SDL_GetError());
  const int available = SDL_AudioStreamAvailable(converter.get());
  // SDL counts bytes: 176400 of them make 88200 values, one second of stereo.
  samples.values.resize(static_cast<std::size_t>(available) / sizeof(std::int16_t));
  SDL_AudioStreamGet(converter.get(), samples.values.data(), available);
  return samples;
}

} // namespace rt
