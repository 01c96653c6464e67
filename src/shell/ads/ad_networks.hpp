#pragma once

namespace shell {

/// Starts every ad network whose setting is present, once the managers exist. One that fails is logged
/// and left out; the others live as long as the application.
void startAdNetworks();

} // namespace shell
