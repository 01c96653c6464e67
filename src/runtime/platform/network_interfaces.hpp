#pragma once

namespace rt {

/// Lets the application see the machine's network interfaces until the runtime ends. Without this it sees
/// one made-up interface, so that a run on a virtual clock is the same on every machine.
void revealNetworkInterfaces();

} // namespace rt
