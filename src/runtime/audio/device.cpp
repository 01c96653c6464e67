#include "runtime/audio/device.hpp"

#include "runtime/audio/mixer.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/core/single.hpp"

#include <SDL.h>
#include <dlfcn.h>

namespace rt {
namespace {

constexpr Uint16 BUFFER_FRAMES = 2048;

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// ALSA complains on standard error of every card that it fails to find. SDL loads it only where it is
/// installed, so it is looked up here in the same way, and stays loaded to remember the handler.
void silenceAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr)
    reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setHandler)(ignoreComplaint);
}

class AudioDevice {
public:
  AudioDevice() {
    // The mixer is made first, so it is freed after the device has closed.
    Mixer& mixer = Mixer::instance();
    const SDL_AudioSpec format{.freq = Samples::RATE,
                               .format = AUDIO_S16SYS,
                               .channels = Samples::CHANNELS,
                               .samples = BUFFER_FRAMES,
                               .callback = fill,
                               .userdata = &mixer};
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
      _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device == 0) {
      trace(std::string("No sound: ") + SDL_GetError());
      return;
    }
    mixer.connect();
    SDL_PauseAudioDevice(_device, 0);
  }

  ~AudioDevice() {
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

private:
  static void fill(void* mixer, Uint8* buffer, int size) {
    const std::size_t count = static_cast<std::size_t>(size) / sizeof(std::int16_t);
    static_cast<Mixer*>(mixer)->fill({reinterpret_cast<std::int16_t*>(buffer), count});
  }

  SDL_AudioDeviceID _device = 0;
};

} // namespace

void openAudioDevice() {
  single<AudioDevice>();
}

} // namespace rt
