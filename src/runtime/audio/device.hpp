#pragma once

namespace rt {

/// Connects the mixer to the system's audio device until the runtime ends. Without a device, the
/// application runs silently.
void openAudioDevice();

} // namespace rt
